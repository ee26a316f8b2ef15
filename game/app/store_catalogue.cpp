/*
 * Builds a tree of shop offers from XML and searches it by item key. Construction recurses through
 * fReadItems, and both lookups walk an item before its children. Items are held by unique_ptr, so
 * a returned pointer stays valid while the catalogue lives, even if more items are loaded.
 */
#include "game/app/store_catalogue.h"

namespace game {
namespace {

// The first child named "item" and every element after it.
void fReadItems(pugi::xml_node parent, std::vector<std::unique_ptr<gStoreItem>>& items) {
  for (pugi::xml_node child = parent.child("item"); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) items.push_back(std::make_unique<gStoreItem>(child));
  }
}

const gStoreItem* fFindIn(const std::vector<std::unique_ptr<gStoreItem>>& items, const std::string& key,
                          int32_t owned) {
  for (const auto& item : items) {
    if (const gStoreItem* found = item->fFindBuyable(key, owned)) return found;
  }
  return nullptr;
}

}  // namespace

gStoreItem::gStoreItem(pugi::xml_node element)
    : endless(element.attribute("endless").as_bool()),
      price(element.attribute("price").as_int()),
      value(element.attribute("value").as_int()),
      name(element.attribute("name").value()),
      annotation(element.attribute("annotation").value()),
      image(element.attribute("image").value()) {
  fReadItems(element, children);
}

const gStoreItem* gStoreItem::fFindBuyable(const std::string& key, int32_t owned) const {
  // value is the count up to which this step sells. With steps of value 1 and 2 under one key, a
  // player who owns 1 fails 1 < 1 here and gets the step of value 2.
  if (!name.empty() && name == key && (endless || owned < value)) return this;
  return fFindIn(children, key, owned);
}

bool gStoreItem::fCountOffers(const std::string& key, int& count) const {
  if (name == key) {
    // False ends the whole walk, leaving count at a partial sum; the catalogue then answers -1 and
    // drops it.
    if (endless) return false;
    ++count;
  }
  for (const auto& child : children) {
    if (!child->fCountOffers(key, count)) return false;
  }
  return true;
}

bool gStoreCatalogue::fLoadCatalogue(pugi::xml_node root) {
  if (!root) return false;
  fReadItems(root, items);
  return true;
}

const gStoreItem* gStoreCatalogue::fFindBuyable(const std::string& key, int32_t owned) const {
  return fFindIn(items, key, owned);
}

int gStoreCatalogue::fCountOffers(const std::string& key) const {
  int count = 0;
  for (const auto& item : items) {
    if (!item->fCountOffers(key, count)) return -1;
  }
  return count;
}

}  // namespace game
