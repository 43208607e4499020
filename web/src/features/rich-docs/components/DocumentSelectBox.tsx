// A document's selection box in every hub view: Shift extends the selection from its anchor.
import { Checkbox } from "@/components/primitives/Checkbox";

export function DocumentSelectBox({ selected, onToggle }: { selected: boolean; onToggle: (extendRange: boolean) => void }) {
  return (
    <Checkbox
      aria-label={selected ? "Deselect document" : "Select document"}
      checked={selected}
      onClick={(event) => {
        event.preventDefault();
        onToggle(event.shiftKey);
      }}
    />
  );
}
