// Asks before a preset is deleted. Lights set from it keep their name and settings.
import { useState } from "react";

import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";

import { useLightPresets } from "../../data/useLightPresets";
import type { LightPreset } from "../../model/lightPresets";
import { KEEP_KEYS_FROM_CANVAS, useHoldPopoverOpen } from "./presetDialogGuards";

export interface LightPresetDeleteDialogProps {
  preset: LightPreset;
  onClose: () => void;
  onReturnFocus: () => void;
}

export function LightPresetDeleteDialog({ preset, onClose, onReturnFocus }: LightPresetDeleteDialogProps) {
  useHoldPopoverOpen();
  const { deletePreset } = useLightPresets();
  const [deleting, setDeleting] = useState(false);
  const confirm = async () => {
    setDeleting(true);
    try {
      await deletePreset(preset.id);
      onClose();
    } catch {
      // The toast says why; the dialog stays for another try.
      setDeleting(false);
    }
  };
  return (
    <ConfirmDialog
      open
      {...KEEP_KEYS_FROM_CANVAS}
      onCloseAutoFocus={(event) => {
        event.preventDefault();
        onReturnFocus();
      }}
      title={`Delete the preset ${preset.name}?`}
      description="It is removed from your presets. Diagrams that use it are not affected: every light keeps its name and its settings."
      confirmLabel="Delete"
      // The dialog closes only once the preset is gone.
      busy={deleting}
      onConfirm={() => void confirm()}
      onClose={onClose}
    />
  );
}
