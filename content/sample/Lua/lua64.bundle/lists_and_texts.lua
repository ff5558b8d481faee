-- Opens the recycling list, the paged strip and the text panel, and prints what the touches do to them. The run ends
-- once the replayed touches are over.

local _, report = require("lists_and_texts_page").open()

ScriptTimer.New():BeginTimerDelay(6, function()
  report()
  Engine.Quit(0)
end)
