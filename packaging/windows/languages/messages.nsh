; SPDX-License-Identifier: GPL-3.0-or-later
; The setup's and the uninstaller's own texts in the three languages, worded as the program's
; translations (i18n/*.ts) word things. $INSTDIR, $R0 and $R9 are filled in when shown.

LangString KeloraName ${LANG_ENGLISH} "Kelora"
LangString KeloraName ${LANG_SINHALA} "කෙලෝරා"
LangString KeloraName ${LANG_TAMIL} "கெலோரா"

LangString KeloraLicenceNote ${LANG_ENGLISH} "Kelora is free software: you may use, share and change it under these terms."
LangString KeloraLicenceNote ${LANG_SINHALA} "කෙලෝරා නිදහස් මෘදුකාංගයකි: මෙම කොන්දේසි යටතේ ඔබට එය භාවිත කිරීමට, බෙදා ගැනීමට සහ වෙනස් කිරීමට හැකිය."
LangString KeloraLicenceNote ${LANG_TAMIL} "கெலோரா கட்டற்ற மென்பொருள்: இந்த நிபந்தனைகளின் கீழ் நீங்கள் அதைப் பயன்படுத்தலாம், பகிரலாம், மாற்றலாம்."

LangString KeloraSectionProgram ${LANG_ENGLISH} "Kelora"
LangString KeloraSectionProgram ${LANG_SINHALA} "කෙලෝරා"
LangString KeloraSectionProgram ${LANG_TAMIL} "கெலோரா"

LangString KeloraSectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString KeloraSectionDesktop ${LANG_SINHALA} "වැඩතලයේ කෙටිමඟ"
LangString KeloraSectionDesktop ${LANG_TAMIL} "மேசைத்திரைக் குறுக்குவழி"

LangString KeloraRunning ${LANG_ENGLISH} "Kelora is running. Close it (the cross at the top right of its window), then press Retry."
LangString KeloraRunning ${LANG_SINHALA} "කෙලෝරා ක්‍රියාත්මක වෙමින් පවතී. එය වසා (එහි කවුළුවේ ඉහළ දකුණු කෙළවරේ ඇති කතිරය), නැවත උත්සාහ කරන්න ඔබන්න."
LangString KeloraRunning ${LANG_TAMIL} "கெலோரா இயங்கிக்கொண்டிருக்கிறது. அதை மூடி (அதன் சாளரத்தின் மேல் வலது மூலையில் உள்ள பெருக்கல் குறி), பின்னர் மீண்டும் முயல் என்பதை அழுத்தவும்."

LangString KeloraNeedsWindows10 ${LANG_ENGLISH} "Kelora needs Windows 10 or later."
LangString KeloraNeedsWindows10 ${LANG_SINHALA} "කෙලෝරා සඳහා Windows 10 හෝ ඊට පසු අනුවාදයක් අවශ්‍යයි."
LangString KeloraNeedsWindows10 ${LANG_TAMIL} "கெலோராவுக்கு Windows 10 அல்லது அதற்குப் பிந்தைய பதிப்பு தேவை."

LangString KeloraNewerInstalled ${LANG_ENGLISH} "Kelora $R0 is installed, which is newer than this setup's ${VERSION}. Replace it with the older version?"
LangString KeloraNewerInstalled ${LANG_SINHALA} "මෙම ස්ථාපකයේ ${VERSION} අනුවාදයට වඩා අලුත් කෙලෝරා $R0 ස්ථාපනය කර ඇත. එය පැරණි අනුවාදයෙන් ප්‍රතිස්ථාපනය කරන්නද?"
LangString KeloraNewerInstalled ${LANG_TAMIL} "இந்த நிறுவியின் ${VERSION} பதிப்பை விடப் புதிய கெலோரா $R0 நிறுவப்பட்டுள்ளது. அதைப் பழைய பதிப்பால் மாற்றவா?"

LangString KeloraFolderUnusable ${LANG_ENGLISH} "Kelora cannot be installed in $INSTDIR: the folder cannot be made or written to. Name a full path on a drive that can be written to."
LangString KeloraFolderUnusable ${LANG_SINHALA} "කෙලෝරා $INSTDIR තුළ ස්ථාපනය කළ නොහැක: ෆෝල්ඩරය සෑදීමට හෝ එයට ලිවීමට නොහැක. ලිවිය හැකි ධාවකයක සම්පූර්ණ මාර්ගයක් දෙන්න."
LangString KeloraFolderUnusable ${LANG_TAMIL} "கெலோராவை $INSTDIR இல் நிறுவ முடியாது: கோப்புறையை உருவாக்கவோ அதில் எழுதவோ முடியவில்லை. எழுதக்கூடிய இயக்ககத்தில் ஒரு முழுப் பாதையைக் கொடுக்கவும்."

LangString KeloraCouldNotWrite ${LANG_ENGLISH} "Kelora could not be installed: $R9 could not be written. Nothing was changed."
LangString KeloraCouldNotWrite ${LANG_SINHALA} "කෙලෝරා ස්ථාපනය කළ නොහැකි විය: $R9 ලිවිය නොහැකි විය. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraCouldNotWrite ${LANG_TAMIL} "கெலோராவை நிறுவ முடியவில்லை: $R9 ஐ எழுத முடியவில்லை. எதுவும் மாற்றப்படவில்லை."

LangString KeloraCouldNotRemove ${LANG_ENGLISH} "Kelora could not be removed completely: $R9 could not be deleted. Close what uses it and uninstall again."
LangString KeloraCouldNotRemove ${LANG_SINHALA} "කෙලෝරා සම්පූර්ණයෙන් ඉවත් කළ නොහැකි විය: $R9 මකා දැමිය නොහැකි විය. එය භාවිත කරන දේ වසා නැවත අස්ථාපනය කරන්න."
LangString KeloraCouldNotRemove ${LANG_TAMIL} "கெலோராவை முழுமையாக அகற்ற முடியவில்லை: $R9 ஐ நீக்க முடியவில்லை. அதைப் பயன்படுத்துவதை மூடி மீண்டும் நிறுவல் நீக்கவும்."

LangString KeloraInUse ${LANG_ENGLISH} "Kelora was not removed: $R9 is in use by another program. Close it and uninstall again."
LangString KeloraInUse ${LANG_SINHALA} "කෙලෝරා ඉවත් නොකෙරිණි: $R9 වෙනත් වැඩසටහනක් භාවිත කරයි. එය වසා නැවත අස්ථාපනය කරන්න."
LangString KeloraInUse ${LANG_TAMIL} "கெலோரா அகற்றப்படவில்லை: $R9 ஐ வேறொரு நிரல் பயன்படுத்துகிறது. அதை மூடி மீண்டும் நிறுவல் நீக்கவும்."

LangString KeloraScopeTitle ${LANG_ENGLISH} "Who is Kelora for?"
LangString KeloraScopeTitle ${LANG_SINHALA} "කෙලෝරා කා සඳහාද?"
LangString KeloraScopeTitle ${LANG_TAMIL} "கெலோரா யாருக்காக?"

LangString KeloraScopeQuestion ${LANG_ENGLISH} "Choose whether to install Kelora for everyone who uses this computer or only for you."
LangString KeloraScopeQuestion ${LANG_SINHALA} "මෙම පරිගණකය භාවිත කරන සැමට හෝ ඔබට පමණක් කෙලෝරා ස්ථාපනය කරන්නේද යන්න තෝරන්න."
LangString KeloraScopeQuestion ${LANG_TAMIL} "இந்தக் கணினியைப் பயன்படுத்தும் அனைவருக்குமா அல்லது உங்களுக்கு மட்டுமா கெலோராவை நிறுவுவது என்பதைத் தேர்ந்தெடுக்கவும்."

LangString KeloraScopeAll ${LANG_ENGLISH} "For everyone who uses this computer"
LangString KeloraScopeAll ${LANG_SINHALA} "මෙම පරිගණකය භාවිත කරන සැමට"
LangString KeloraScopeAll ${LANG_TAMIL} "இந்தக் கணினியைப் பயன்படுத்தும் அனைவருக்கும்"

LangString KeloraScopeAllNote ${LANG_ENGLISH} "In Program Files. Windows asks for an administrator's permission."
LangString KeloraScopeAllNote ${LANG_SINHALA} "Program Files තුළ. Windows පරිපාලකයෙකුගේ අවසරය ඉල්ලයි."
LangString KeloraScopeAllNote ${LANG_TAMIL} "Program Files இல். Windows ஒரு நிர்வாகியின் அனுமதியைக் கேட்கும்."

LangString KeloraScopeUser ${LANG_ENGLISH} "Only for me"
LangString KeloraScopeUser ${LANG_SINHALA} "මට පමණක්"
LangString KeloraScopeUser ${LANG_TAMIL} "எனக்கு மட்டும்"

LangString KeloraScopeUserNote ${LANG_ENGLISH} "In your own folders. No administrator's permission is needed."
LangString KeloraScopeUserNote ${LANG_SINHALA} "ඔබේම ෆෝල්ඩර තුළ. පරිපාලකයෙකුගේ අවසරයක් අවශ්‍ය නැත."
LangString KeloraScopeUserNote ${LANG_TAMIL} "உங்கள் சொந்தக் கோப்புறைகளில். நிர்வாகியின் அனுமதி தேவையில்லை."

LangString KeloraNoPermission ${LANG_ENGLISH} "Kelora for everyone needs an administrator's permission, which was not given. Choose $\"Only for me$\", or ask an administrator."
LangString KeloraNoPermission ${LANG_SINHALA} "සැමට කෙලෝරා ස්ථාපනය කිරීමට පරිපාලකයෙකුගේ අවසරය අවශ්‍යයි, එය ලබා දුන්නේ නැත. $\"මට පමණක්$\" තෝරන්න, නැතහොත් පරිපාලකයෙකුගෙන් ඉල්ලන්න."
LangString KeloraNoPermission ${LANG_TAMIL} "அனைவருக்கும் கெலோராவை நிறுவ நிர்வாகியின் அனுமதி தேவை, அது கொடுக்கப்படவில்லை. $\"எனக்கு மட்டும்$\" என்பதைத் தேர்ந்தெடுக்கவும், அல்லது ஒரு நிர்வாகியிடம் கேட்கவும்."

LangString KeloraNotElevated ${LANG_ENGLISH} "Kelora for everyone needs an administrator's permission, and the setup could not ask Windows for it. Nothing was changed."
LangString KeloraNotElevated ${LANG_SINHALA} "සැමට කෙලෝරා ස්ථාපනය කිරීමට පරිපාලකයෙකුගේ අවසරය අවශ්‍යයි, ස්ථාපකයට එය Windows වෙතින් ඉල්ලිය නොහැකි විය. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraNotElevated ${LANG_TAMIL} "அனைவருக்கும் கெலோராவை நிறுவ நிர்வாகியின் அனுமதி தேவை, நிறுவியால் அதை Windows இடம் கேட்க முடியவில்லை. எதுவும் மாற்றப்படவில்லை."

LangString KeloraBothScopes ${LANG_ENGLISH} "Choose one: /ALLUSERS installs Kelora for everyone, /CURRENTUSER only for you. Nothing was changed."
LangString KeloraBothScopes ${LANG_SINHALA} "එකක් තෝරන්න: /ALLUSERS සැමට කෙලෝරා ස්ථාපනය කරයි, /CURRENTUSER ඔබට පමණක්. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraBothScopes ${LANG_TAMIL} "ஒன்றைத் தேர்ந்தெடுக்கவும்: /ALLUSERS அனைவருக்கும் கெலோராவை நிறுவும், /CURRENTUSER உங்களுக்கு மட்டும். எதுவும் மாற்றப்படவில்லை."

LangString KeloraOtherScope ${LANG_ENGLISH} "Kelora is already installed in $R0, for the other choice of who it is for. Uninstall it first (Settings, Apps), then run this setup again. Nothing was changed."
LangString KeloraOtherScope ${LANG_SINHALA} "කෙලෝරා දැනටමත් $R0 තුළ, එය කා සඳහාද යන්නෙහි අනෙක් තේරීමට ස්ථාපනය කර ඇත. පළමුව එය අස්ථාපනය කර (Settings, Apps), පසුව මෙම ස්ථාපකය නැවත ධාවනය කරන්න. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraOtherScope ${LANG_TAMIL} "கெலோரா ஏற்கெனவே $R0 இல், அது யாருக்காக என்பதன் மற்றத் தேர்வுக்கு நிறுவப்பட்டுள்ளது. முதலில் அதை நிறுவல் நீக்கி (Settings, Apps), பின்னர் இந்த நிறுவியை மீண்டும் இயக்கவும். எதுவும் மாற்றப்படவில்லை."

LangString KeloraFolderOtherScope ${LANG_ENGLISH} "Kelora cannot be installed in $INSTDIR: for everyone it goes outside any one user's folders, only for you outside the folders administrators keep. Nothing was changed."
LangString KeloraFolderOtherScope ${LANG_SINHALA} "කෙලෝරා $INSTDIR තුළ ස්ථාපනය කළ නොහැක: සැමට නම් එය කිසිදු පරිශීලකයෙකුගේ ෆෝල්ඩරවලින් පිටත, ඔබට පමණක් නම් පරිපාලකයන් තබා ගන්නා ෆෝල්ඩරවලින් පිටත විය යුතුය. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraFolderOtherScope ${LANG_TAMIL} "கெலோராவை $INSTDIR இல் நிறுவ முடியாது: அனைவருக்கும் என்றால் எந்தப் பயனரின் கோப்புறைகளுக்கும் வெளியே, உங்களுக்கு மட்டும் என்றால் நிர்வாகிகள் வைத்திருக்கும் கோப்புறைகளுக்கு வெளியே இருக்க வேண்டும். எதுவும் மாற்றப்படவில்லை."

LangString KeloraPreviousLeft ${LANG_ENGLISH} "Kelora ${VERSION} is installed in $INSTDIR, but the previous installation's $R9 could not be deleted. Close what uses it and run this setup again."
LangString KeloraPreviousLeft ${LANG_SINHALA} "කෙලෝරා ${VERSION} $INSTDIR තුළ ස්ථාපනය කර ඇත, නමුත් පෙර ස්ථාපනයේ $R9 මකා දැමිය නොහැකි විය. එය භාවිත කරන දේ වසා මෙම ස්ථාපකය නැවත ධාවනය කරන්න."
LangString KeloraPreviousLeft ${LANG_TAMIL} "கெலோரா ${VERSION} $INSTDIR இல் நிறுவப்பட்டுள்ளது, ஆனால் முந்தைய நிறுவலின் $R9 ஐ நீக்க முடியவில்லை. அதைப் பயன்படுத்துவதை மூடி இந்த நிறுவியை மீண்டும் இயக்கவும்."

LangString KeloraEntriesLeft ${LANG_ENGLISH} "Kelora ${VERSION} is installed in $INSTDIR, but $R9 could not be written. Run this setup again."
LangString KeloraEntriesLeft ${LANG_SINHALA} "කෙලෝරා ${VERSION} $INSTDIR තුළ ස්ථාපනය කර ඇත, නමුත් $R9 ලිවිය නොහැකි විය. මෙම ස්ථාපකය නැවත ධාවනය කරන්න."
LangString KeloraEntriesLeft ${LANG_TAMIL} "கெலோரா ${VERSION} $INSTDIR இல் நிறுவப்பட்டுள்ளது, ஆனால் $R9 ஐ எழுத முடியவில்லை. இந்த நிறுவியை மீண்டும் இயக்கவும்."
