// Shown while the tool lock keeps drawing tools armed; a click turns the lock off.
import Lock from "lucide-react/icons/lock";
import { useEditor, useValue } from "tldraw";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

export function ToolLockChip() {
  const editor = useEditor();
  const locked = useValue("tool lock", () => editor.getInstanceState().isToolLocked, [editor]);
  if (!locked) return null;
  return (
    <div style={{ position: "absolute", top: 12, left: 12, zIndex: 400, pointerEvents: "all" }}>
      <LabeledTooltip label="Every drawing tool stays armed after a shape. Click to unlock.">
        <Button size="sm" variant="secondary" aria-pressed onClick={() => editor.updateInstanceState({ isToolLocked: false })}>
          <Lock size={14} /> Tool lock
        </Button>
      </LabeledTooltip>
    </div>
  );
}
