# Joins the grammar's topic files into one bison input, each behind a comment naming it.
file(WRITE ${OUT}.tmp "")
foreach(part ${PARTS})
  get_filename_component(name ${part} NAME)
  file(READ ${part} text)
  file(APPEND ${OUT}.tmp "/* ---- grammar/${name} ---- */\n${text}\n")
endforeach()
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
