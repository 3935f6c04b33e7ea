// hand made
object A: TA Left = 1 Top = 2 // same line

  Object = 1
end