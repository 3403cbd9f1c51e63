;Language: Sinhala (1115), for Kelora's setup: the Modern UI pages it shows. Missing strings come
;from English.nsh.

!insertmacro LANGFILE "Sinhala" "Sinhala" "සිංහල" "Sinhala"

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "බලපත්‍රය"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "$(^NameDA) ස්ථාපනය කිරීමට පෙර බලපත්‍රයේ කොන්දේසි කියවන්න."
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "ඉතිරි කොටස බැලීමට Page Down ඔබන්න."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "ඔබ කොන්දේසි පිළිගන්නේ නම්, ඉදිරියට යාමට මම එකඟ වෙමි ඔබන්න. $(^NameDA) ස්ථාපනය කිරීමට ඔබ කොන්දේසි පිළිගත යුතුය."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "ඔබ කොන්දේසි පිළිගන්නේ නම්, පහත කොටුව සලකුණු කරන්න. $(^NameDA) ස්ථාපනය කිරීමට ඔබ කොන්දේසි පිළිගත යුතුය. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "ඔබ කොන්දේසි පිළිගන්නේ නම්, පහත පළමු විකල්පය තෝරන්න. $(^NameDA) ස්ථාපනය කිරීමට ඔබ කොන්දේසි පිළිගත යුතුය. $_CLICK"
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "කොටස් තෝරන්න"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "ඔබට ස්ථාපනය කිරීමට අවශ්‍ය $(^NameDA) කොටස් තෝරන්න."
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "විස්තරය"
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "කොටසක විස්තරය බැලීමට මූසිකය එය මත තබන්න."
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "ස්ථාපන ස්ථානය තෝරන්න"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "$(^NameDA) ස්ථාපනය කළ යුතු ෆෝල්ඩරය තෝරන්න."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "ස්ථාපනය වෙමින්"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "$(^NameDA) ස්ථාපනය වන තෙක් රැඳී සිටින්න."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "ස්ථාපනය අවසන්"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "ස්ථාපනය සාර්ථකව අවසන් විය."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "ස්ථාපනය නතර විය"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "ස්ථාපනය සාර්ථකව අවසන් නොවීය."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "අස්ථාපනය වෙමින්"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "$(^NameDA) අස්ථාපනය වන තෙක් රැඳී සිටින්න."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "අස්ථාපනය අවසන්"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "අස්ථාපනය සාර්ථකව අවසන් විය."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "අස්ථාපනය නතර විය"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "අස්ථාපනය සාර්ථකව අවසන් නොවීය."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "$(^NameDA) ස්ථාපනය අවසන් කරමින්"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) ඔබේ පරිගණකයේ ස්ථාපනය කර ඇත.$\r$\n$\r$\nස්ථාපකය වසා දැමීමට අවසන් ඔබන්න."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "$(^NameDA) ස්ථාපනය අවසන් කිරීමට ඔබේ පරිගණකය නැවත ආරම්භ කළ යුතුය. දැන් නැවත ආරම්භ කරන්නද?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "දැන් නැවත ආරම්භ කරන්න"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "මම පසුව නැවත ආරම්භ කරමි"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA) &ආරම්භ කරන්න"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&කියවන්න ගොනුව පෙන්වන්න"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&අවසන්"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA) අස්ථාපනය කරන්න"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) ඔබේ පරිගණකයෙන් ඉවත් කරන්න."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "$(^Name) ස්ථාපනයෙන් ඉවත් වීමට ඔබට විශ්වාසද?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "$(^Name) අස්ථාපනයෙන් ඉවත් වීමට ඔබට විශ්වාසද?"
!endif
