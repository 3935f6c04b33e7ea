object L: TListView
  Items.Strings = (
    'a' +
      'b'
    'c')
  Sizes = ((1 2) () (x))
  Columns = <
    item
      Width = 64
    end
    item [2]
    end>
  Empty = <>
  Picture.Data = {
    0954506E67496D616765
    FF00}
  Set = []
  List = ()
end

