// The editor's controls in the top bar: back to the list, and the switch of the block library.
import { useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

export interface CallsheetEditorToolbarProps {
  projectId: string;
  /** The block library's switch. */
  layout: { open: boolean; onToggle: () => void };
}

export function CallsheetEditorToolbar({ projectId, layout }: CallsheetEditorToolbarProps) {
  const navigate = useNavigate();
  return (
    <div className="flex items-center gap-2">
      <LabeledTooltip label="Back to callsheets" delayDuration={150} side="bottom">
        <Button
          variant="secondary"
          size="chip"
          aria-label="Back to callsheets"
          leadingIcon={<Icon name="arrow-left" size="sm" />}
          onClick={() => navigate(`/project/${projectId}/callsheets`)}
        >
          <span className="hidden sm:inline">Back</span>
        </Button>
      </LabeledTooltip>
      <Button
        variant="secondary"
        size="chip"
        pressed={layout.open}
        aria-label={layout.open ? "Hide layout" : "Show layout"}
        title="Blocks"
        leadingIcon={<Icon name="panel-left" size="sm" />}
        onClick={layout.onToggle}
      >
        <span className="hidden md:inline">Layout</span>
      </Button>
    </div>
  );
}
