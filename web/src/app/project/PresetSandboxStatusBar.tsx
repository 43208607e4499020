// The sandbox's status: what the user is in, and the draft's reset and save, which only act while
// the draft differs from the stored preset and no save runs.
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";

export function PresetSandboxStatusBar() {
  const { isDirty, isSaving, resetDraft, savePreset } = usePresetSandbox();
  const navigate = useNavigate();
  const canAct = isDirty && !isSaving;
  return (
    <div
      role="status"
      data-testid="preset-sandbox-status"
      className="flex items-center"
      style={{
        gap: 8,
        padding: "6px 8px 6px 12px",
        fontSize: 12,
        borderRadius: 12,
        border: "1px solid color-mix(in srgb, var(--accent) 40%, transparent)",
        background: "var(--bg-elevated)",
        boxShadow: "var(--shadow-elevated)",
      }}
    >
      <Icon name="beaker" size="sm" />
      <span className="min-w-0 flex-1 truncate">Preset sandbox · view-only</span>
      <Button
        variant="ghost"
        size="sm"
        aria-label="Reset draft"
        title="Reset draft"
        disabled={!canAct}
        onClick={resetDraft}
        leadingIcon={<Icon name="rotate-ccw" size="sm" />}
      />
      <Button variant="primary" size="sm" disabled={!canAct} onClick={() => void savePreset()} leadingIcon={<Icon name="save" size="sm" />}>
        {isSaving ? "Saving" : "Save"}
      </Button>
      <Button
        variant="ghost"
        size="sm"
        aria-label="Exit sandbox"
        title="Exit sandbox"
        onClick={() => navigate("/settings?tab=preset")}
        leadingIcon={<Icon name="x" size="sm" />}
      />
    </div>
  );
}
