// "Tech specs": the linked catalogue card and the item's own specs, saved together.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import type { EquipmentItem } from "../model/equipment";
import { specFormFromOverrides, specOverridesFromForm } from "../model/specOverrides";
import { GearSpecsEditor } from "./GearSpecsEditor";

export function GearSpecsForm({
  item,
  specCard,
  onSave,
  onClose,
}: {
  item: EquipmentItem;
  specCard?: ReactNode;
  onSave: (specs: Record<string, unknown> | null) => void;
  onClose: () => void;
}) {
  const [values, setValues] = useState(() => specFormFromOverrides(item.spec_overrides_jsonb));
  return (
    <div className="flex flex-col gap-3">
      {specCard}
      <GearSpecsEditor values={values} onChange={setValues} defaultOpen />
      <div className="flex justify-end gap-2">
        <Button variant="ghost" size="sm" onClick={onClose}>
          Cancel
        </Button>
        <Button
          variant="primary"
          size="sm"
          onClick={() => {
            onSave(specOverridesFromForm(values) as Record<string, unknown> | null);
            onClose();
          }}
        >
          Save
        </Button>
      </div>
    </div>
  );
}

export function GearTechSpecsPopover({
  item,
  specCard,
  onSave,
}: {
  item: EquipmentItem;
  specCard?: ReactNode;
  onSave: (specs: Record<string, unknown> | null) => void;
}) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="ghost" size="sm" aria-label="Tech specs" title="Tech specs">
          <Icon name="cpu" size="sm" />
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" style={{ width: 420, maxHeight: "70vh", overflowY: "auto" }}>
        {open ? <GearSpecsForm item={item} specCard={specCard} onSave={onSave} onClose={() => setOpen(false)} /> : null}
      </PopoverContent>
    </Popover>
  );
}
