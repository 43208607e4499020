// "Add item" and "Edit item" of a package: name, department and quantity; editing also shows
// the item's link to the gear database with a way to change it.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { FieldStepper, Input, Label } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

import { changedItemFields, type PackageItemValues } from "../../model/packages/packageItemForm";
import type { PackageItemFields } from "../../model/packages/equipmentPackage";
import { GearDepartmentPicker } from "../GearDepartmentPicker";

export interface CatalogLinkControls {
  linked: boolean;
  onLink: () => void;
  onUnlink: () => void;
}

export type PackageItemDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
} & (
  | { mode: "add"; packageName: string; category: string; onSubmit: (item: PackageItemFields) => void }
  | { mode: "edit"; item: PackageItemValues; link?: CatalogLinkControls; onSubmit: (changes: Partial<PackageItemFields>) => void }
);

const EMPTY: PackageItemValues = { name: "", category: "other", quantity: 1 };

export function PackageItemDialog(props: PackageItemDialogProps) {
  const { open, onOpenChange } = props;
  const initial = props.mode === "edit" ? props.item : { ...EMPTY, category: props.category };
  const [values, setValues] = useState<PackageItemValues>(initial);
  const initialKey = JSON.stringify(initial);
  useEffect(() => {
    if (open) setValues(JSON.parse(initialKey) as PackageItemValues);
  }, [open, initialKey]);
  const set = (changes: Partial<PackageItemValues>) => setValues((current) => ({ ...current, ...changes }));
  const blank = values.name.trim() === "";

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (blank) return;
    if (props.mode === "add") props.onSubmit({ name: values.name.trim(), category: values.category, quantity: values.quantity });
    else {
      const changes = changedItemFields(props.item, values);
      if (Object.keys(changes).length > 0) props.onSubmit(changes);
    }
    onOpenChange(false);
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title={props.mode === "add" ? "Add item" : "Edit item"}
        description={props.mode === "add" ? `Add gear to ${props.packageName}` : "Name, department and quantity"}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form="package-item-form" disabled={blank}>
              {props.mode === "add" ? "Add" : "Save"}
            </Button>
          </>
        }
      >
        <form id="package-item-form" className="flex flex-col gap-3" onSubmit={submit}>
          <Input
            label={props.mode === "add" ? "Item" : "Name"}
            placeholder={props.mode === "add" ? "e.g. Aputure 600d" : undefined}
            autoFocus
            value={values.name}
            onChange={(event) => set({ name: event.target.value })}
          />
          <div className="flex flex-col gap-1">
            <Label>Department</Label>
            <GearDepartmentPicker value={values.category} onValueChange={(category) => set({ category })} ariaLabel="Department" />
          </div>
          <FieldStepper label="Qty" value={values.quantity} min={1} onChange={(quantity) => set({ quantity })} ariaLabel="Qty" />
          {props.mode === "edit" && props.link ? <CatalogLinkLine link={props.link} /> : null}
        </form>
      </Modal.Content>
    </Modal>
  );
}

function CatalogLinkLine({ link }: { link: CatalogLinkControls }) {
  return (
    <div className="flex flex-col gap-1">
      <Label>Gear database</Label>
      <div className="flex items-center gap-2 text-sm">
        {link.linked ? (
          <>
            <span aria-hidden="true" className="size-2 rounded-full bg-[var(--success)]" />
            <span className="flex-1">Linked for specs</span>
            <Button variant="ghost" size="sm" onClick={link.onUnlink}>
              Unlink
            </Button>
          </>
        ) : (
          <>
            <span className="flex-1 text-[var(--text-ter)]">Not linked</span>
            <Button variant="ghost" size="sm" onClick={link.onLink}>
              Link
            </Button>
          </>
        )}
      </div>
    </div>
  );
}
