; SPDX-License-Identifier: GPL-3.0-or-later
; Kelora's Windows installer: a per-machine install of the staged folder, a Start-menu entry, an
; optional desktop shortcut, an Apps & features entry and an uninstaller that removes exactly
; what was installed. Silent with /S (and /D=FOLDER); run over an installed Kelora, it replaces
; that installation in place. pack.cmake gives the defines:
;   VERSION VERSION4 PUBLISHER DESCRIPTION STAGE FILES ICON OUTFILE

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; A dictionary that holds the whole folder (about 30 MB) packs the DLLs against one another.
SetCompressorDictSize 32
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelora"

Name "Kelora"
BrandingText "Kelora ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Kelora"
; Run over an installed Kelora without /D=, the setup goes where that one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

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
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Kelora is free software: you may use, share and change it under these terms."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; KeloraInstallFiles and KeloraUninstallFiles: the staged folder, file by file.
!include "${FILES}"

; Waits until no Kelora runs from folder $0: Windows refuses to open a running program's file
; for writing. A program that was just closed gets five seconds to end; then, silent or when the
; user gives up, the setup ends with status 2 before anything was changed.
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
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Kelora is running. Close it (the cross at the top right of its window), then press Retry." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro KeloraWaitNotRunning ""
!insertmacro KeloraWaitNotRunning "un."

Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Kelora" SectionProgram
    SectionIn RO
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $0 $INSTDIR
    Call WaitNotRunning
    ${If} $2 != ""
        StrCpy $0 $2
        Call WaitNotRunning
    ${EndIf}

    ; An installed Kelora, of any version and in any folder, is removed by its own uninstaller
    ; first, so that one installation, one Start-menu entry and one Apps & features entry remain.
    ${If} $2 != ""
    ${AndIf} ${FileExists} "$2\uninstall.exe"
        ExecWait '"$2\uninstall.exe" /S _?=$2' $3
        ${If} $3 != 0
            MessageBox MB_OK|MB_ICONSTOP "The installed Kelora in $2 could not be removed." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        ; Run in place (_?=), the old uninstaller leaves itself behind.
        Delete "$2\uninstall.exe"
        RMDir "$2"
    ${EndIf}

    !insertmacro KeloraInstallFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Kelora.lnk" "$INSTDIR\kelora.exe" "" "$INSTDIR\kelora.exe" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kelora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "${DESCRIPTION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.kelora.lk/"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kelora.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $4 $5 $6
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $4
SectionEnd

Section "Desktop shortcut" SectionDesktop
    CreateShortCut "$DESKTOP\Kelora.lnk" "$INSTDIR\kelora.exe" "" "$INSTDIR\kelora.exe" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
SectionEnd

Section "Uninstall"
    ; Nothing is removed while Kelora runs.
    StrCpy $0 $INSTDIR
    Call un.WaitNotRunning

    Delete "$SMPROGRAMS\Kelora.lnk"
    Delete "$DESKTOP\Kelora.lnk"
    !insertmacro KeloraUninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Only an emptied folder goes: anything the user put there stays.
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
