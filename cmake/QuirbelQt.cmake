# The one place that says how a Qt target is built: moc runs on Qt targets only, and
# every Qt target refuses implicit casts from char* and Qt API deprecated before 6.4.
function(quirbel_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
endfunction()
