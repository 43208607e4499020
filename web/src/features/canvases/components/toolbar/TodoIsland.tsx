// The to-do list's island: focus its add field, open its due date, assign the list.
import CalendarDays from "lucide-react/icons/calendar-days";
import UserPlus from "lucide-react/icons/user-plus";
import { useEditor, useValue } from "tldraw";

import { openTodoDueDatePicker } from "../todo/todoActions";
import { todoFocusAdd, todoFocusAssignee } from "../todo/todoAtoms";
import { IslandButton, IslandChip, IslandDivider } from "./islandParts";

const SQUARE = { w: 40, h: 40, r: 11 };

export function TodoIsland() {
  const editor = useEditor();
  const listId = useValue("selected list", () => editor.getOnlySelectedShape()?.id ?? null, [editor]);
  if (!listId) return null;
  return (
    <>
      <IslandChip label="Add Task" onClick={() => todoFocusAdd.set(listId)} />
      <IslandDivider />
      <IslandButton label="Set due date" size={SQUARE} onClick={() => openTodoDueDatePicker(listId)}>
        <CalendarDays size={18} />
      </IslandButton>
      <IslandButton label="Assign someone" size={SQUARE} onClick={() => todoFocusAssignee.set(listId)}>
        <UserPlus size={18} />
      </IslandButton>
    </>
  );
}
