# The catalogues: pack descriptions, the shop's offers, the trophies with
# their images, and the (empty) ad placements.
set(part ${NONOGRAM_CONTENT_PART_DIR})
set(gui "data/share/image/gui")
foreach(file packs_description.xml store.xml trophies.xml ads.xml)
  nonogram_content_copy(GROUP "data/share/main/other" SOURCE ${part}/${file})
endforeach()

# The shop's icons, drawn at the size they show on an article's card.
foreach(icon shop_start_hint shop_errors shop_health shop_refill_health shop_refill_hint)
  nonogram_content_image(GROUP ${gui} NAME ${icon}.png SVG ${part}/${icon}.svg WIDTH 56 HEIGHT 56)
endforeach()

# Every trophy has its own medal; the trophies still to be won share one.
nonogram_content_image(GROUP ${gui} NAME tr_closed.png SVG ${part}/trophy_closed.svg WIDTH 128 HEIGHT 128)
nonogram_content_image(GROUP ${gui} NAME tr_pack_1.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#e76f51,GLYPH=M86 96 L106 96 L106 116 L86 116 Z")
nonogram_content_image(GROUP ${gui} NAME tr_pack_2.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#f4a261,GLYPH=M73 96 L93 96 L93 116 L73 116 Z M99 96 L119 96 L119 116 L99 116 Z")
nonogram_content_image(GROUP ${gui} NAME tr_pack_3.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#457b9d,GLYPH=M60 96 L80 96 L80 116 L60 116 Z M86 96 L106 96 L106 116 L86 116 Z M112 96 L132 96 L132 116 L112 116 Z")
nonogram_content_image(GROUP ${gui} NAME tr_pack_4.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#6a994e,GLYPH=M73 83 L93 83 L93 103 L73 103 Z M99 83 L119 83 L119 103 L99 103 Z M73 109 L93 109 L93 129 L73 129 Z M99 109 L119 109 L119 129 L99 129 Z")
nonogram_content_image(GROUP ${gui} NAME tr_pack_5.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#bc6c25,GLYPH=M62 72 L82 72 L82 92 L62 92 Z M110 72 L130 72 L130 92 L110 92 Z M86 96 L106 96 L106 116 L86 116 Z M62 120 L82 120 L82 140 L62 140 Z M110 120 L130 120 L130 140 L110 140 Z")
nonogram_content_image(GROUP ${gui} NAME tr_pack_6.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#1f7a70,FACE=#2a9d8f,RIBBON=#5e60ce,GLYPH=M60 83 L80 83 L80 103 L60 103 Z M86 83 L106 83 L106 103 L86 103 Z M112 83 L132 83 L132 103 L112 103 Z M60 109 L80 109 L80 129 L60 129 Z M86 109 L106 109 L106 129 L86 129 Z M112 109 L132 109 L132 129 L112 129 Z")
nonogram_content_image(GROUP ${gui} NAME tr_stars_1.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#c98a1a,FACE=#e9b949,RIBBON=#3d5a80,GLYPH=M96 72 L104.4 94.4 L128.3 95.5 L109.6 110.4 L116 133.5 L96 120.3 L76 133.5 L82.4 110.4 L63.7 95.5 L87.6 94.4 Z")
nonogram_content_image(GROUP ${gui} NAME tr_stars_2.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#c98a1a,FACE=#e9b949,RIBBON=#3d5a80,GLYPH=M76 86 L81.4 100.5 L96.9 101.2 L84.8 110.9 L88.9 125.8 L76 117.2 L63.1 125.8 L67.2 110.9 L55.1 101.2 L70.6 100.5 Z M116 86 L121.4 100.5 L136.9 101.2 L124.8 110.9 L128.9 125.8 L116 117.2 L103.1 125.8 L107.2 110.9 L95.1 101.2 L110.6 100.5 Z")
nonogram_content_image(GROUP ${gui} NAME tr_stars_3.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#c98a1a,FACE=#e9b949,RIBBON=#3d5a80,GLYPH=M70 96 L74.4 107.9 L87.1 108.4 L77.2 116.3 L80.6 128.6 L70 121.6 L59.4 128.6 L62.8 116.3 L52.9 108.4 L65.6 107.9 Z M122 96 L126.4 107.9 L139.1 108.4 L129.2 116.3 L132.6 128.6 L122 121.6 L111.4 128.6 L114.8 116.3 L104.9 108.4 L117.6 107.9 Z M96 72 L100.9 85.2 L115 85.8 L104 94.6 L107.8 108.2 L96 100.4 L84.2 108.2 L88 94.6 L77 85.8 L91.1 85.2 Z")
nonogram_content_image(GROUP ${gui} NAME tr_bronze_coin.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#8c5a2b,FACE=#b87333,RIBBON=#264653,GLYPH=M66 106 A30 30 0 1 0 126 106 A30 30 0 1 0 66 106 Z M77 106 A19 19 0 1 0 115 106 A19 19 0 1 0 77 106 Z M92 94 L100 94 L100 118 L92 118 Z")
nonogram_content_image(GROUP ${gui} NAME tr_silver_coin.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#7d868f,FACE=#b8c0c8,RIBBON=#264653,GLYPH=M66 106 A30 30 0 1 0 126 106 A30 30 0 1 0 66 106 Z M77 106 A19 19 0 1 0 115 106 A19 19 0 1 0 77 106 Z M92 94 L100 94 L100 118 L92 118 Z")
nonogram_content_image(GROUP ${gui} NAME tr_gold_coin.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#b8860b,FACE=#e6b422,RIBBON=#264653,GLYPH=M66 106 A30 30 0 1 0 126 106 A30 30 0 1 0 66 106 Z M77 106 A19 19 0 1 0 115 106 A19 19 0 1 0 77 106 Z M92 94 L100 94 L100 118 L92 118 Z")
nonogram_content_image(GROUP ${gui} NAME pc_tr_hint_use.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#b5651d,FACE=#e08e45,RIBBON=#264653,GLYPH=M74 98 A22 22 0 1 0 118 98 A22 22 0 1 0 74 98 Z M86 122 L106 122 L106 136 L86 136 Z M93 60 L99 60 L99 68 L93 68 Z M54 95 L62 95 L62 101 L54 101 Z M130 95 L138 95 L138 101 L130 101 Z")
nonogram_content_image(GROUP ${gui} NAME pc_tr_without_hint.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#6a4c93,FACE=#8e6cc0,RIBBON=#2a9d8f,GLYPH=M74 98 A22 22 0 1 0 118 98 A22 22 0 1 0 74 98 Z M86 122 L106 122 L106 136 L86 136 Z M62 70 L70 64 L130 140 L122 146 Z")
nonogram_content_image(GROUP ${gui} NAME tr_without_error.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#2d6a4f,FACE=#40916c,RIBBON=#e9c46a,GLYPH=M64 108 L76 96 L88 110 L120 76 L132 88 L88 134 Z")
nonogram_content_image(GROUP ${gui} NAME tr_all_trophy.png SVG ${part}/trophy_open.svg.in WIDTH 128 HEIGHT 128
  FRAMES "RIM=#9b2226,FACE=#c1121f,RIBBON=#e9c46a,GLYPH=M60 128 L56 84 L78 104 L96 72 L114 104 L136 84 L132 128 Z M60 132 L132 132 L132 140 L60 140 Z")
