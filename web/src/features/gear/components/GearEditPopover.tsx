// The edit popover of a gear card or list row.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button/Button";
import { Input, Label, SelectField, Textarea } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import type { EquipmentChanges } from "../data/equipmentApi";
import type { EquipmentItem } from "../model/equipment";
import { normalizePriority, PRIORITY_OPTIONS } from "../model/priority";
import { specFormFromOverrides, specOverridesFromForm } from "../model/specOverrides";
import { GearDepartmentPicker } from "./GearDepartmentPicker";
import { GearSpecsEditor } from "./GearSpecsEditor";

function EditForm({
  item,
  withSpecs,
  specCard,
  onSave,
  onClose,
}: {
  item: EquipmentItem;
  withSpecs: boolean;
  specCard?: ReactNode;
  onSave: (changes: EquipmentChanges) => void;
  onClose: () => void;
}) {
  const [name, setName] = useState(item.name);
  const [category, setCategory] = useState(item.category || "other");
  const [quantity, setQuantity] = useState(String(item.quantity));
  const [ownership, setOwnership] = useState(item.ownership ?? "");
  const [urgency, setUrgency] = useState(normalizePriority(item.urgency) || "medium");
  const [notes, setNotes] = useState(item.notes ?? "");
  const [specs, setSpecs] = useState(() => specFormFromOverrides(item.spec_overrides_jsonb));
  const count = Math.floor(Number(quantity));
  const valid = name.trim() !== "" && Number.isFinite(count) && count >= 1;
  const save = () => {
    const changes: EquipmentChanges = {
      name: name.trim(),
      category,
      quantity: count,
      notes: notes.trim() || null,
      ownership: ownership.trim() || null,
      owner_address: item.owner_address,
      urgency: normalizePriority(urgency),
    };
    if (withSpecs) changes.spec_overrides_jsonb = specOverridesFromForm(specs) as Record<string, unknown> | null;
    onSave(changes);
    onClose();
  };
  return (
    <div className="flex flex-col gap-3">
      <Input label="Name" value={name} onChange={(event) => setName(event.target.value)} />
      <div className="flex flex-col gap-1">
        <Label>Department</Label>
        <GearDepartmentPicker value={category} onValueChange={setCategory} ariaLabel="Department" />
      </div>
      <Input label="Qty" type="number" min={1} step={1} value={quantity} onChange={(event) => setQuantity(event.target.value)} />
      <Input label="Ownership" value={ownership} onChange={(event) => setOwnership(event.target.value)} />
      <SelectField label="Priority" value={urgency} onChange={(event) => setUrgency(event.target.value)}>
        {PRIORITY_OPTIONS.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </SelectField>
      <Textarea label="Notes" rows={2} value={notes} onChange={(event) => setNotes(event.target.value)} />
      {withSpecs ? (
        <>
          {specCard}
          <GearSpecsEditor values={specs} onChange={setSpecs} />
        </>
      ) : null}
      <div className="flex justify-end gap-2">
        <Button variant="ghost" size="sm" onClick={onClose}>
          Cancel
        </Button>
        <Button variant="primary" size="sm" disabled={!valid} onClick={save}>
          Save
        </Button>
      </div>
    </div>
  );
}

export function GearEditPopover({
  item,
  withSpecs = false,
  specCard,
  onSave,
  triggerClassName,
}: {
  item: EquipmentItem;
  withSpecs?: boolean;
  specCard?: ReactNode;
  onSave: (changes: EquipmentChanges) => void;
  triggerClassName?: string;
}) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="ghost" size="sm" aria-label={`Edit ${item.name}`} title="Edit" className={triggerClassName}>
          <Icon name="pencil" size="sm" />
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" style={{ width: 340, maxHeight: "75vh", overflowY: "auto" }}>
        {open ? <EditForm item={item} withSpecs={withSpecs} specCard={specCard} onSave={onSave} onClose={() => setOpen(false)} /> : null}
      </PopoverContent>
    </Popover>
  );
}
