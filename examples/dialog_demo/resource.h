// Identifiers of the dialog in dialog_demo.rc and of its controls.
#pragma once

#define IDD_CUSTOMER 101

#define IDC_NAME 1001
#define IDC_EMAIL 1002
#define IDC_PHONE 1003
#define IDC_COUNTRY 1004
#define IDC_NOTES 1005
#define IDC_INTERESTS 1006
#define IDC_BY_EMAIL 1007
#define IDC_BY_PHONE 1008
#define IDC_BY_LETTER 1009
#define IDC_STATUS 1010

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
