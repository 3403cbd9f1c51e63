;Language: Tamil (1097; Sri Lankan Tamil, 2121, is taken for it), for Kelora's setup: the Modern UI
;pages it shows. Missing strings come from English.nsh.

!insertmacro LANGFILE "Tamil" "Tamil" "தமிழ்" "Tamil"

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "உரிமம்"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "$(^NameDA) ஐ நிறுவும் முன் உரிம நிபந்தனைகளைப் படிக்கவும்."
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "மீதியைக் காண Page Down அழுத்தவும்."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "நிபந்தனைகளை ஏற்றால், தொடர நான் ஒப்புக்கொள்கிறேன் என்பதை அழுத்தவும். $(^NameDA) ஐ நிறுவ நிபந்தனைகளை ஏற்க வேண்டும்."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "நிபந்தனைகளை ஏற்றால், கீழே உள்ள பெட்டியைக் குறிக்கவும். $(^NameDA) ஐ நிறுவ நிபந்தனைகளை ஏற்க வேண்டும். $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "நிபந்தனைகளை ஏற்றால், கீழே உள்ள முதல் விருப்பத்தைத் தேர்ந்தெடுக்கவும். $(^NameDA) ஐ நிறுவ நிபந்தனைகளை ஏற்க வேண்டும். $_CLICK"
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "பகுதிகளைத் தேர்ந்தெடுக்கவும்"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "நிறுவ வேண்டிய $(^NameDA) பகுதிகளைத் தேர்ந்தெடுக்கவும்."
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "விளக்கம்"
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "ஒரு பகுதியின் விளக்கத்தைக் காண சுட்டியை அதன் மேல் வைக்கவும்."
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "நிறுவும் இடத்தைத் தேர்ந்தெடுக்கவும்"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "$(^NameDA) ஐ நிறுவ வேண்டிய கோப்புறையைத் தேர்ந்தெடுக்கவும்."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "நிறுவப்படுகிறது"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "$(^NameDA) நிறுவப்படும் வரை காத்திருக்கவும்."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "நிறுவல் முடிந்தது"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "நிறுவல் வெற்றிகரமாக முடிந்தது."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "நிறுவல் நிறுத்தப்பட்டது"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "நிறுவல் வெற்றிகரமாக முடியவில்லை."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "நிறுவல் நீக்கப்படுகிறது"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "$(^NameDA) நிறுவல் நீக்கப்படும் வரை காத்திருக்கவும்."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "நிறுவல் நீக்கம் முடிந்தது"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "நிறுவல் நீக்கம் வெற்றிகரமாக முடிந்தது."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "நிறுவல் நீக்கம் நிறுத்தப்பட்டது"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "நிறுவல் நீக்கம் வெற்றிகரமாக முடியவில்லை."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "$(^NameDA) நிறுவலை நிறைவுசெய்கிறது"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) உங்கள் கணினியில் நிறுவப்பட்டது.$\r$\n$\r$\nநிறுவியை மூட முடி என்பதை அழுத்தவும்."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "$(^NameDA) நிறுவலை நிறைவுசெய்ய உங்கள் கணினியை மறுதொடக்கம் செய்ய வேண்டும். இப்போது மறுதொடக்கம் செய்யவா?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "இப்போது மறுதொடக்கம் செய்"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "பின்னர் நானே மறுதொடக்கம் செய்கிறேன்"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA) ஐத் &தொடங்கு"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&படிக்கவும் கோப்பைக் காட்டு"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&முடி"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA) ஐ நிறுவல் நீக்கு"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) ஐ உங்கள் கணினியிலிருந்து அகற்று."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "$(^Name) நிறுவலிலிருந்து வெளியேற விரும்புகிறீர்களா?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "$(^Name) நிறுவல் நீக்கத்திலிருந்து வெளியேற விரும்புகிறீர்களா?"
!endif
