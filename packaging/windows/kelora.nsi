; SPDX-License-Identifier: GPL-3.0-or-later
; Kelora's Windows installer: the staged folder installed for every user of the computer (in
; Program Files, with an administrator's permission) or for the user alone (in their own
; %LOCALAPPDATA%\Programs, no permission asked), a Start-menu entry, an optional desktop
; shortcut, an Apps & features entry and an uninstaller that removes exactly what was installed.
; In English, Sinhala or Tamil, after Windows' display language.
;
; Silent with /S, for every user unless /CURRENTUSER. Options: /ALLUSERS or /CURRENTUSER (the
; wizard's first page asks), /D=FOLDER (last, no quotes), /NODESKTOP or /DESKTOP (the choice is
; kept for later upgrades), /DOWNGRADE (replace a newer installed Kelora). The setup runs without
; administrator rights; for every user it starts itself again with them (Windows asks), and ends
; with that one's status. Exit statuses, silent or not:
;   0  installed                       5  a newer Kelora is installed (and no /DOWNGRADE)
;   1  cancelled by the user, or the   6  the install folder cannot be used (/D=), or is the
;      administrator's permission         other scope's (Program Files for /CURRENTUSER, the
;      refused                            user's own profile for /ALLUSERS)
;   2  Kelora is running               7  /ALLUSERS and /CURRENTUSER together
;   3  a file, shortcut or the Apps &  8  Kelora is installed for the other scope: remove that
;      features entry could not be        one first
;      written                         9  the setup could not start itself with administrator
;   4  Windows older than 10              rights
; On any status but 0 the computer is left as it was: the previous installation in its place,
; with its entry and shortcuts. The uninstaller: 0 removed, 1 cancelled (or the administrator's
; permission refused), 2 Kelora is running, 3 a file is in use, nothing removed, or could not be
; removed (the entry stays, to try again); the registered commands run it in place (_?=FOLDER) so
; that it returns when it is done, with its status. A user's own uninstaller touches nothing
; outside that user's folders and registry.
;
; pack.cmake gives the defines VERSION VERSION4 PUBLISHER DESCRIPTION STAGE FILES LANGUAGES ICON
; OUTFILE, and SIGN, the command that signs a program in place, when there is a certificate.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; A dictionary that holds the whole program (about 22 MB) packs it in one piece.
SetCompressorDictSize 32
ManifestDPIAware true
ManifestSupportedOS Win10
; Every user's install asks for an administrator's permission when it needs it (ElevateOrQuit);
; the user's own install needs none.
RequestExecutionLevel user
; A file that cannot be written stops the setup (silently too) instead of being skipped.
AllowSkipFiles off

!ifdef SIGN
!uninstfinalize '${SIGN} "%1"'
!finalize '${SIGN} "%1"'
!endif

!include MUI2.nsh
!include nsDialogs.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include WordFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelora"
!define BACKUP_SUFFIX ".kelora-previous"
!define ERROR_CANCELLED 1223

Name "$(KeloraName)"
BrandingText "Kelora ${VERSION}"
OutFile "${OUTFILE}"
; The folder is chosen with the scope (FindInstallations); this one stands until then.
InstallDir "$PROGRAMFILES64\Kelora"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Kelora"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "Kelora ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; The GPL asks for no acceptance: the page informs, and Next goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(KeloraLicenceNote)"
Page custom ScopePage ScopePageLeave
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English first: it is the one taken when Windows speaks none of the three.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGEEX "${LANGUAGES}" "Sinhala"
!insertmacro MUI_LANGUAGEEX "${LANGUAGES}" "Tamil"
!include "${LANGUAGES}\messages.nsh"

; KeloraInstallFiles and KeloraUninstallFiles: the staged folder, file by file.
!include "${FILES}"

Var Previous  ; the folder of the installed Kelora, if any
Var Backup    ; where that folder waits while the setup installs into the same place
Var Made      ; the setup made the install folder
Var Changed   ; the setup has changed something that a failure must undo
Var WantDesktop ; 1 when the desktop shortcut is wanted
Var Scope       ; "all" (every user) or "user" (this user alone)
Var ScopeGiven  ; 1 when the options chose the scope: the wizard does not ask
Var AllRadio
Var UserRadio

; Waits until no Kelora runs from folder $0: Windows refuses to open a running program's file
; for writing. A program that was just closed gets five seconds to end; then, silent or when the
; user gives up, it ends with status 2 before anything was changed.
!macro KeloraWaitNotRunning prefix
Function ${prefix}WaitNotRunning
    StrCpy $R0 0
    ${Do}
        ${IfNot} ${FileExists} "$0\kelora.exe"
            Return
        ${EndIf}
        ClearErrors
        FileOpen $R1 "$0\kelora.exe" a
        ${IfNot} ${Errors}
            FileClose $R1
            Return
        ${EndIf}
        IntOp $R0 $R0 + 1
        ${If} $R0 < 10
            Sleep 500
            ${Continue}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(KeloraRunning)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro KeloraWaitNotRunning ""
!insertmacro KeloraWaitNotRunning "un."

; The folder that /D= names, as typed: NSIS puts its own choice in $INSTDIR when that one is no
; usable path. Empty without /D=.
Function RequestedFolder
    System::Call 'kernel32::GetCommandLineW() t .r1'
    StrCpy $0 ""
    StrLen $2 $1
    StrCpy $3 0
    ${Do}
        ${If} $3 >= $2
            Return
        ${EndIf}
        StrCpy $4 $1 4 $3
        ${If} $4 S== " /D="
            IntOp $3 $3 + 4
            StrCpy $0 $1 "" $3
            Return
        ${EndIf}
        IntOp $3 $3 + 1
    ${Loop}
FunctionEnd

; Puts the computer back as it was: removes what was installed, the folder if the setup made it,
; and brings the previous installation back where it was. Safe to call twice.
Function RestorePrevious
    ${If} $Changed == 0
        Return
    ${EndIf}
    StrCpy $Changed 0
    !insertmacro KeloraUninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    SetOutPath "$TEMP"
    ${If} $Made == 1
        RMDir "$INSTDIR"
    ${EndIf}
    ${If} $Backup != ""
        RMDir "$INSTDIR"
        Rename "$Backup" "$INSTDIR"
    ${EndIf}
    ${If} $Previous == ""
        Delete "$SMPROGRAMS\Kelora.lnk"
        Delete "$DESKTOP\Kelora.lnk"
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
FunctionEnd

Function .onInstFailed
    Call RestorePrevious
FunctionEnd

; The previous installation's files in folder $2, removed by the setup from the list it knows,
; when that installation's own uninstaller would not: $R9 names a file that stays.
Function RemovePreviousFiles
    StrCpy $R7 $INSTDIR
    StrCpy $INSTDIR $2
    StrCpy $R9 ""
    !insertmacro KeloraUninstallFiles
    StrCpy $INSTDIR $R7
FunctionEnd

; Ends the setup with status $0 after undoing what it did, the message $1 shown unless silent.
Function Fail
    Call RestorePrevious
    MessageBox MB_OK|MB_ICONSTOP "$1" /SD IDOK
    SetErrorLevel $0
    Abort
FunctionEnd

; The shortcuts and the Apps & features entry; the error flag is set when one was not written.
Function WriteEntries
    ; GetSize clears the error flag: measured first.
    ${GetSize} "$INSTDIR" "/S=0K" $4 $5 $6
    ClearErrors
    CreateShortCut "$SMPROGRAMS\Kelora.lnk" "$INSTDIR\kelora.exe" "" "$INSTDIR\kelora.exe" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
    ${If} $WantDesktop == 1
        CreateShortCut "$DESKTOP\Kelora.lnk" "$INSTDIR\kelora.exe" "" "$INSTDIR\kelora.exe" 0 \
            SW_SHOWNORMAL "" "${DESCRIPTION}"
    ${Else}
        Delete "$DESKTOP\Kelora.lnk"
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Kelora"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "${DESCRIPTION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.kelora.lk/"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kelora.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run in place, the uninstaller returns when it is done, with its status.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" $WantDesktop
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $4
    ; The version last: an entry with the new version is a complete one.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
FunctionEnd

; The two choices of the components page; the work is done by the hidden section after them.
Section "$(KeloraSectionProgram)" SectionProgram
    SectionIn RO
SectionEnd

Section "$(KeloraSectionDesktop)" SectionDesktop
    ; Made with the Start-menu entry (WriteEntries), so that it is kept or dropped with it.
SectionEnd

Section "-Install"
    ${If} ${SectionIsSelected} ${SectionDesktop}
        StrCpy $WantDesktop 1
    ${Else}
        StrCpy $WantDesktop 0
    ${EndIf}
    StrCpy $0 $INSTDIR
    Call WaitNotRunning
    ${If} $Previous != ""
        StrCpy $0 $Previous
        Call WaitNotRunning
    ${EndIf}

    ; Installed into its own folder, the previous installation waits beside it until the new one
    ; is complete; elsewhere it stays where it is until then.
    ${If} $Previous == $INSTDIR
        StrCpy $Backup "$INSTDIR${BACKUP_SUFFIX}"
        ${If} ${FileExists} "$Backup\*.*"
            ; Left by a setup that was stopped short: the installation in $INSTDIR is the newer.
            RMDir /r "$Backup"
        ${EndIf}
        ClearErrors
        Rename "$INSTDIR" "$Backup"
        ${If} ${Errors}
            StrCpy $Backup ""
            StrCpy $0 3
            StrCpy $1 "$(KeloraCouldNotWrite)"
            StrCpy $R9 "$INSTDIR"
            Call Fail
        ${EndIf}
        StrCpy $Changed 1
    ${EndIf}

    ; A folder that cannot be made or written to is no place for Kelora.
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
        ClearErrors
        CreateDirectory "$INSTDIR"
        ${If} ${Errors}
            StrCpy $0 6
            StrCpy $1 "$(KeloraFolderUnusable)"
            Call Fail
        ${EndIf}
        StrCpy $Made 1
    ${EndIf}
    StrCpy $Changed 1
    ClearErrors
    FileOpen $R1 "$INSTDIR\kelora-setup.tmp" w
    ${If} ${Errors}
        StrCpy $0 6
        StrCpy $1 "$(KeloraFolderUnusable)"
        Call Fail
    ${EndIf}
    FileClose $R1
    Delete "$INSTDIR\kelora-setup.tmp"

    ; For every user, only administrators and the system may change the folder, on any drive: a
    ; folder elsewhere than in Program Files would keep its drive's permissions, and the next
    ; setup, run as an administrator, runs the uninstaller found there. Users may read and run.
    ; SIDs, not names, which Windows translates. A user's own folder stays theirs alone.
    StrCpy $R0 0
    ${If} $Scope == all
    nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$INSTDIR" /setowner *S-1-5-32-544 /T /C /Q'
    Pop $R0
    ${If} $R0 == 0
        nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$INSTDIR" /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX *S-1-15-2-1:(OI)(CI)RX /T /C /Q'
        Pop $R0
    ${EndIf}
    ${EndIf}
    ${If} $R0 != 0
        StrCpy $0 3
        StrCpy $R9 "$INSTDIR (icacls: $R0)"
        StrCpy $1 "$(KeloraCouldNotWrite)"
        Call Fail
    ${EndIf}

    ; A file that cannot be written stops the setup here (AllowSkipFiles off), with status 3; the
    ; error flag catches what else went wrong.
    SetErrorLevel 3
    ClearErrors
    !insertmacro KeloraInstallFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        StrCpy $0 3
        StrCpy $R9 "$INSTDIR"
        StrCpy $1 "$(KeloraCouldNotWrite)"
        Call Fail
    ${EndIf}
    Call WriteEntries
    ${If} ${Errors}
        StrCpy $0 3
        StrCpy $R9 "$SMPROGRAMS\Kelora.lnk, ${UNINSTALL_KEY}"
        StrCpy $1 "$(KeloraCouldNotWrite)"
        Call Fail
    ${EndIf}

    ; The new installation is complete: the previous one goes, by its own uninstaller, which
    ; knows its files (and takes the shortcuts and the entry with it, so they are written again).
    StrCpy $Changed 0
    ${If} $Backup != ""
        StrCpy $2 $Backup
    ${Else}
        StrCpy $2 $Previous
    ${EndIf}
    ${If} $2 != ""
        ClearErrors
        ExecWait '"$2\uninstall.exe" /S _?=$2' $3
        ${If} ${Errors}
        ${OrIf} $3 != 0
            ; It refused (a file held by a scanner, say) or could not run: the new installation is
            ; complete, so the setup removes the previous files itself, from the list it knows.
            Call RemovePreviousFiles
            ${If} $R9 != ""
                StrCpy $0 3
                StrCpy $1 "$(KeloraPreviousLeft)"
                Call Fail
            ${EndIf}
        ${EndIf}
        Delete "$2\uninstall.exe"
        ; What someone else put into the folder goes back into it.
        ${If} $Backup != ""
            FindFirst $4 $5 "$Backup\*"
            ${DoWhile} $5 != ""
                ${If} $5 != "."
                ${AndIf} $5 != ".."
                ${AndIfNot} ${FileExists} "$INSTDIR\$5"
                    Rename "$Backup\$5" "$INSTDIR\$5"
                ${EndIf}
                FindNext $4 $5
            ${Loop}
            FindClose $4
        ${EndIf}
        RMDir "$2"
        ; Its uninstaller took the entry and the shortcuts with it.
        Call WriteEntries
        ${If} ${Errors}
            StrCpy $0 3
            StrCpy $R9 "$SMPROGRAMS\Kelora.lnk, ${UNINSTALL_KEY}"
            StrCpy $1 "$(KeloraEntriesLeft)"
            Call Fail
        ${EndIf}
    ${EndIf}
    SetErrorLevel 0
SectionEnd

; $0: 1 when this process has administrator rights (an elevated token), else 0.
!macro KeloraElevated prefix
Function ${prefix}Elevated
    StrCpy $0 0
    ; TOKEN_QUERY; TokenElevation, a DWORD.
    System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r1) i .r2'
    ${If} $2 != 0
        System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r0, i 4, *i .r2) i .r2'
        ${If} $2 == 0
            StrCpy $0 0
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
FunctionEnd

; Starts this program again with administrator rights (Windows asks for them) and the options
; $R7, waits for it and ends with its status. Returns only when the permission was refused in
; the wizard, which then stays where it was; silent, a refusal ends with status 1.
Function ${prefix}ElevateOrQuit
    HideWindow
    ; SHELLEXECUTEINFOW, 64-bit: SEE_MASK_NOCLOSEPROCESS, the "runas" verb, SW_SHOWNORMAL.
    System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w "$R7", p 0, i 1, i 0, \
        p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2 ?e'
    Pop $3
    ${If} $2 != 0
        System::Call '*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r2)'
        System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
        System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r3)'
        System::Call 'kernel32::CloseHandle(p r2)'
        System::Free $1
        SetErrorLevel $3
        Quit
    ${EndIf}
    System::Free $1
    ${If} $3 == ${ERROR_CANCELLED}
        SetErrorLevel 1
        ${IfNot} ${Silent}
            BringToFront
            MessageBox MB_OK|MB_ICONINFORMATION "$(KeloraNoPermission)"
            Abort
        ${EndIf}
    ${Else}
        MessageBox MB_OK|MB_ICONSTOP "$(KeloraNotElevated)" /SD IDOK
        SetErrorLevel 9
    ${EndIf}
    Quit
FunctionEnd
!macroend
!insertmacro KeloraElevated ""
!insertmacro KeloraElevated "un."

; $0: 1 when folder $1 is folder $2 or inside it (names compared as Windows does, case-blind).
!macro KeloraIsWithin prefix
Function ${prefix}IsWithin
    StrCpy $0 0
    StrLen $3 $2
    ${If} $3 == 0
        Return
    ${EndIf}
    StrCpy $4 $1 $3
    ${If} $4 == $2
        StrCpy $4 $1 1 $3
        ${If} $4 == ""
        ${OrIf} $4 == "\"
            StrCpy $0 1
        ${EndIf}
    ${EndIf}
FunctionEnd
!macroend
!insertmacro KeloraIsWithin ""
!insertmacro KeloraIsWithin "un."

; The wizard's first page: for every user, or for this user alone. Not shown when the options
; chose.
Function ScopePage
    ${If} $ScopeGiven == 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(KeloraScopeTitle)" "$(KeloraScopeQuestion)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 8u 100% 12u "$(KeloraScopeAll)"
    Pop $AllRadio
    ${NSD_CreateLabel} 12u 22u -12u 24u "$(KeloraScopeAllNote)"
    Pop $0
    ${NSD_CreateRadioButton} 0 54u 100% 12u "$(KeloraScopeUser)"
    Pop $UserRadio
    ${NSD_CreateLabel} 12u 68u -12u 24u "$(KeloraScopeUserNote)"
    Pop $0
    ${NSD_OnClick} $AllRadio ScopeClicked
    ${NSD_OnClick} $UserRadio ScopeClicked
    ${If} $Scope == user
        ${NSD_Check} $UserRadio
    ${Else}
        ${NSD_Check} $AllRadio
    ${EndIf}
    Push $AllRadio
    Call ScopeClicked
    nsDialogs::Show
FunctionEnd

; Next carries Windows' shield while it will ask for an administrator's permission.
Function ScopeClicked
    Pop $R0 ; the control clicked, when called by a click
    Call Elevated
    ${NSD_GetState} $AllRadio $1
    ${If} $1 == ${BST_CHECKED}
    ${AndIf} $0 == 0
        SendMessage $mui.Button.Next ${BCM_SETSHIELD} 0 1
    ${Else}
        SendMessage $mui.Button.Next ${BCM_SETSHIELD} 0 0
    ${EndIf}
FunctionEnd

Function ScopePageLeave
    ${NSD_GetState} $UserRadio $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Scope user
    ${Else}
        StrCpy $Scope all
    ${EndIf}
    Call UseScope
FunctionEnd

; Takes the scope: Windows' folders and registry for it, administrator rights for every user's
; install; then what is installed there.
Function UseScope
    ${If} $Scope == all
        SetShellVarContext all
        Call Elevated
        ${If} $0 == 0
            ; The same options, silent if this one is, and the folder as typed (NSIS keeps
            ; /D= out of the parameters).
            StrCpy $R7 "/ALLUSERS $R8"
            ${If} ${Silent}
                StrCpy $R7 "/S $R7"
            ${EndIf}
            Call RequestedFolder
            ${If} $0 != ""
                StrCpy $R7 "$R7 /D=$0"
            ${EndIf}
            Call ElevateOrQuit
        ${EndIf}
    ${Else}
        SetShellVarContext current
    ${EndIf}
    Call FindInstallations
FunctionEnd

; The folder, the installation already there and the choices it made, for the scope taken.
Function FindInstallations
    ; One Kelora for a user: an installation of the other scope is removed first.
    ${If} $Scope == all
        ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $R0 != ""
    ${AndIf} ${FileExists} "$R0\uninstall.exe"
        MessageBox MB_OK|MB_ICONSTOP "$(KeloraOtherScope)" /SD IDOK
        SetErrorLevel 8
        Quit
    ${EndIf}

    ReadRegStr $Previous SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $Previous != ""
    ${AndIfNot} ${FileExists} "$Previous\uninstall.exe"
        StrCpy $Previous ""
    ${EndIf}

    ; Without /D=, the setup goes where the installed Kelora is, else to the scope's own place.
    Call RequestedFolder
    ${If} $0 != ""
        ${If} $0 != $INSTDIR
            StrCpy $INSTDIR $0
            MessageBox MB_OK|MB_ICONSTOP "$(KeloraFolderUnusable)" /SD IDOK
            SetErrorLevel 6
            Quit
        ${EndIf}
        ; Each scope keeps to its own places: a user's install cannot go where only
        ; administrators write, and every user's not into one user's profile.
        StrCpy $1 $INSTDIR
        ${If} $Scope == all
            StrCpy $2 $PROFILE
            Call IsWithin
        ${Else}
            StrCpy $2 $PROGRAMFILES64
            Call IsWithin
            ${If} $0 == 0
                StrCpy $2 $PROGRAMFILES32
                Call IsWithin
            ${EndIf}
            ${If} $0 == 0
                StrCpy $2 $WINDIR
                Call IsWithin
            ${EndIf}
        ${EndIf}
        ${If} $0 == 1
            MessageBox MB_OK|MB_ICONSTOP "$(KeloraFolderOtherScope)" /SD IDOK
            SetErrorLevel 6
            Quit
        ${EndIf}
    ${ElseIf} $Previous != ""
        StrCpy $INSTDIR $Previous
    ${ElseIf} $Scope == all
        StrCpy $INSTDIR "$PROGRAMFILES64\Kelora"
    ${Else}
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Kelora"
    ${EndIf}

    ; An older setup does not replace a newer Kelora unless asked.
    ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $Previous != ""
    ${AndIf} $R0 != ""
        ${VersionCompare} "$R0" "${VERSION}" $R1
        ClearErrors
        ${GetOptions} $R8 "/DOWNGRADE" $R2
        ${If} $R1 == 1
        ${AndIf} ${Errors}
            MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(KeloraNewerInstalled)" \
                /SD IDNO IDYES downgrade
            SetErrorLevel 5
            Quit
            downgrade:
        ${EndIf}
    ${EndIf}

    ; The desktop shortcut: as the last install chose, unless the options say.
    StrCpy $WantDesktop 1
    ${If} $Previous != ""
        ClearErrors
        ReadRegDWORD $R0 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
        ${If} ${Errors}
            ; Installed by a setup that did not keep the choice: the shortcut tells.
            ${IfNot} ${FileExists} "$DESKTOP\Kelora.lnk"
                StrCpy $WantDesktop 0
            ${EndIf}
        ${ElseIf} $R0 == 0
            StrCpy $WantDesktop 0
        ${EndIf}
    ${EndIf}
    ClearErrors
    ${GetOptions} $R8 "/NODESKTOP" $R0
    ${IfNot} ${Errors}
        StrCpy $WantDesktop 0
    ${EndIf}
    ClearErrors
    ${GetOptions} $R8 "/DESKTOP" $R0
    ${IfNot} ${Errors}
        StrCpy $WantDesktop 1
    ${EndIf}
    ${If} $WantDesktop == 0
        SectionSetFlags ${SectionDesktop} 0
    ${Else}
        SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

; After the sections, whose flags it sets.
Function .onInit
    SetRegView 64
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "$(KeloraNeedsWindows10)" /SD IDOK
        SetErrorLevel 4
        Quit
    ${EndIf}
    StrCpy $Made 0
    StrCpy $Changed 0
    StrCpy $Backup ""

    ${GetParameters} $R8
    ClearErrors
    ${GetOptions} $R8 "/ALLUSERS" $R0
    ${IfNot} ${Errors}
        StrCpy $Scope all
        StrCpy $ScopeGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R8 "/CURRENTUSER" $R0
    ${IfNot} ${Errors}
        ${If} $ScopeGiven == 1
            MessageBox MB_OK|MB_ICONSTOP "$(KeloraBothScopes)" /SD IDOK
            SetErrorLevel 7
            Quit
        ${EndIf}
        StrCpy $Scope user
        StrCpy $ScopeGiven 1
    ${EndIf}
    ${If} $ScopeGiven == 1
        Call UseScope
    ${ElseIf} ${Silent}
        ; A lab's silent install is for every user.
        StrCpy $Scope all
        StrCpy $ScopeGiven 1
        Call UseScope
    ${Else}
        ; The wizard asks; it offers the scope of this user's installed Kelora.
        StrCpy $Scope all
        ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $R0 != ""
            StrCpy $Scope user
        ${EndIf}
    ${EndIf}
FunctionEnd

; The uninstaller run in place (the registered commands add _?=FOLDER, so that who runs it can
; wait for it) cannot delete its own file while it runs: a copy of it, started with /CLEANUP,
; waits for it to end and then deletes it and the emptied folder.
Function un.onInit
    SetRegView 64
    ${GetParameters} $R8
    ClearErrors
    ${GetOptions} $R8 "/CLEANUP" $R0
    ${IfNot} ${Errors}
        StrCpy $R0 0
        ${Do}
            Delete "$INSTDIR\uninstall.exe"
            ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
                RMDir "$INSTDIR"
                ${Break}
            ${EndIf}
            IntOp $R0 $R0 + 1
            ${If} $R0 > 120
                ${Break}
            ${EndIf}
            Sleep 250
        ${Loop}
        Delete /REBOOTOK "$EXEPATH"
        SetErrorLevel 0
        Quit
    ${EndIf}

    ; This user's own installation, or every user's, which needs administrator rights: the
    ; uninstaller runs again with them, in place.
    ; Without an entry naming the folder, a folder in the user's profile is the user's.
    ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $1 $INSTDIR
    StrCpy $2 $PROFILE
    Call un.IsWithin
    ${If} $R0 == $INSTDIR
        StrCpy $0 1
    ${ElseIf} $R1 == $INSTDIR
        StrCpy $0 0
    ${EndIf}
    ${If} $0 == 1
        SetShellVarContext current
    ${Else}
        SetShellVarContext all
        Call un.Elevated
        ${If} $0 == 0
            StrCpy $R7 "$R8 _?=$INSTDIR"
            ${If} ${Silent}
                StrCpy $R7 "/S $R7"
            ${EndIf}
            Call un.ElevateOrQuit
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    ; Nothing is removed while Kelora runs.
    StrCpy $0 $INSTDIR
    Call un.WaitNotRunning

    ; A file another program holds open (a DLL loaded by a copy of Kelora under another name)
    ; could not be deleted: nothing is removed then. KeloraUninstallFiles names in $R9 a file it
    ; could not delete all the same.
    StrCpy $R9 ""
    !insertmacro KeloraFilesInUse
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "$(KeloraInUse)" /SD IDOK
        SetErrorLevel 3
        Abort
    ${EndIf}
    !insertmacro KeloraUninstallFiles
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "$(KeloraCouldNotRemove)" /SD IDOK
        SetErrorLevel 3
        Abort
    ${EndIf}
    Delete "$SMPROGRAMS\Kelora.lnk"
    Delete "$DESKTOP\Kelora.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    SetOutPath "$TEMP"
    ${If} "$EXEPATH" == "$INSTDIR\uninstall.exe"
        GetTempFileName $R0
        CopyFiles /SILENT "$EXEPATH" "$R0"
        Exec '"$R0" /CLEANUP _?=$INSTDIR'
    ${Else}
        ; Run from NSIS's own copy in the temporary folder.
        Delete "$INSTDIR\uninstall.exe"
        ; Only an emptied folder goes: anything the user put there stays.
        RMDir "$INSTDIR"
    ${EndIf}
    SetErrorLevel 0
SectionEnd
