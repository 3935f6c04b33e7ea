// A small fixed form with the component: a button, a label with its own
// font, a panel with an edit, and a frame that owns two controls.
#pragma once

#include <string_view>

namespace ampliform::fuzz {

inline constexpr std::string_view kBaselineForm = R"(object BaseForm: TForm
  BorderStyle = bsSizeable
  ClientWidth = 400
  ClientHeight = 300
  Font.Size = 9
  object Ampliform1: TAmpliform
    DesignFrmW = 400
    DesignFrmH = 300
    DesignDpiW = 96
    DesignDpiH = 96
  end
  object Button1: TButton
    Left = 10
    Top = 20
    Width = 100
    Height = 30
  end
  object Label1: TLabel
    Left = 0
    Top = 60
    Width = 80
    Height = 15
    ParentFont = False
    Font.Size = 12
  end
  object Panel1: TPanel
    Left = 120
    Top = 10
    Width = 200
    Height = 100
    object Edit1: TEdit
      Left = 8
      Top = 8
      Width = 120
      Height = 23
    end
  end
  object Frame1: TFrame
    Left = 10
    Top = 120
    Width = 300
    Height = 150
    object FrameLabel: TLabel
      Left = 4
      Top = 4
      Width = 60
      Height = 15
    end
    object FrameEdit: TEdit
      Left = 70
      Top = 4
      Width = 100
      Height = 23
    end
  end
end
)";

}  // namespace ampliform::fuzz
