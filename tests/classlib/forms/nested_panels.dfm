// Panels nested to the limit of 64 levels, written without indentation,
// as a program that makes form files might write them.
object NestedForm: TForm
  Caption = 'Nested panels'
  ClientWidth = 640
  ClientHeight = 480
object Panel01: TPanel
object Panel02: TPanel
object Panel03: TPanel
object Panel04: TPanel
object Panel05: TPanel
object Panel06: TPanel
object Panel07: TPanel
object Panel08: TPanel
object Panel09: TPanel
object Panel10: TPanel
object Panel11: TPanel
object Panel12: TPanel
object Panel13: TPanel
object Panel14: TPanel
object Panel15: TPanel
object Panel16: TPanel
object Panel17: TPanel
object Panel18: TPanel
object Panel19: TPanel
object Panel20: TPanel
object Panel21: TPanel
object Panel22: TPanel
object Panel23: TPanel
object Panel24: TPanel
object Panel25: TPanel
object Panel26: TPanel
object Panel27: TPanel
object Panel28: TPanel
object Panel29: TPanel
object Panel30: TPanel
object Panel31: TPanel
object Panel32: TPanel
object Panel33: TPanel
object Panel34: TPanel
object Panel35: TPanel
object Panel36: TPanel
object Panel37: TPanel
object Panel38: TPanel
object Panel39: TPanel
object Panel40: TPanel
object Panel41: TPanel
object Panel42: TPanel
object Panel43: TPanel
object Panel44: TPanel
object Panel45: TPanel
object Panel46: TPanel
object Panel47: TPanel
object Panel48: TPanel
object Panel49: TPanel
object Panel50: TPanel
object Panel51: TPanel
object Panel52: TPanel
object Panel53: TPanel
object Panel54: TPanel
object Panel55: TPanel
object Panel56: TPanel
object Panel57: TPanel
object Panel58: TPanel
object Panel59: TPanel
object Panel60: TPanel
object Panel61: TPanel
object Panel62: TPanel
object Innermost: TButton
Caption = 'OK'
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
