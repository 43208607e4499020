// "Add Equipment": one item at a time; its owner and address are remembered and offered again.
import { format, parseISO } from "date-fns";
import { useEffect, useRef, useState, type FocusEvent, type FormEvent, type KeyboardEvent, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button/Button";
import { DatePicker } from "@/components/primitives/DatePicker";
import { Input, Label, SelectField, Textarea } from "@/components/primitives/Input";
import { NumberStepper } from "@/components/primitives/NumberStepper";
import { AddressAutocomplete } from "@/features/schedule/components/AddressAutocomplete";
import type { EquipmentItem } from "../model/equipment";
import type { NewEquipment } from "../data/equipmentApi";
import { useGearRecall } from "../data/useGearRecall";
import { addFormError, INITIAL_ADD_VALUES, newEquipmentFrom, valuesAfterAdd, type AddEquipmentValues } from "../model/addEquipmentForm";
import { PRIORITY_OPTIONS } from "../model/priority";
import type { RecallKind } from "../model/recallRows";
import { GearDepartmentPicker } from "./GearDepartmentPicker";
import { GearSpecsEditor } from "./GearSpecsEditor";
import { RecallPopover } from "./RecallPopover";

export interface AddEquipmentFormProps {
  projectId: string;
  onSubmit: (item: NewEquipment) => void;
  isPending: boolean;
  projectEquipment: readonly EquipmentItem[];
}

const toDay = (date: Date | undefined) => (date ? format(date, "yyyy-MM-dd") : null);
const fromDay = (day: string | null) => (day ? parseISO(day) : undefined);

/** A field with a suggestion list: opens on focus or typing, closes on Escape, outside presses and leaving focus. */
function RecallField({ open, setOpen, children }: { open: boolean; setOpen: (open: boolean) => void; children: ReactNode }) {
  const root = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (!root.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [open, setOpen]);
  return (
    <div
      ref={root}
      className="relative"
      onFocus={() => setOpen(true)}
      onBlur={(event: FocusEvent<HTMLDivElement>) => {
        if (!root.current?.contains(event.relatedTarget as Node | null)) setOpen(false);
      }}
      onKeyDown={(event: KeyboardEvent<HTMLDivElement>) => {
        if (event.key === "Escape") setOpen(false);
      }}
    >
      {children}
    </div>
  );
}

export function AddEquipmentForm({ projectId, onSubmit, isPending, projectEquipment }: AddEquipmentFormProps) {
  const [values, setValues] = useState<AddEquipmentValues>(INITIAL_ADD_VALUES);
  const [error, setError] = useState<string | null>(null);
  const [openList, setOpenList] = useState<RecallKind | null>(null);
  const [addressRevision, setAddressRevision] = useState(0);
  const { rows, saved, addresses, projectOwners, dismissals } = useGearRecall(projectId, projectEquipment);
  const set = (patch: Partial<AddEquipmentValues>) => setValues((current) => ({ ...current, ...patch }));
  const listSetter = (kind: RecallKind) => (open: boolean) => setOpenList((current) => (open ? kind : current === kind ? null : current));

  const submit = (event: FormEvent) => {
    event.preventDefault();
    setError(null);
    const problem = addFormError(values);
    if (problem) {
      setError(problem);
      return;
    }
    const item = newEquipmentFrom(values);
    onSubmit(item);
    // Bookkeeping runs beside the insert and never waits for it.
    const owner = item.ownership;
    const address = item.owner_address;
    if (owner) {
      if (projectId) projectOwners.upsertOwner({ project_id: projectId, name: owner, address: address ?? null });
      saved.rememberOwner(owner);
      if (dismissals.dismissalsUnknown || dismissals.dismissedOwners.has(owner.toLowerCase()))
        dismissals.undismiss({ kind: "owner", value: owner });
    }
    if (address) {
      addresses.rememberAddress(address);
      if (dismissals.dismissalsUnknown || dismissals.dismissedAddresses.has(address.toLowerCase()))
        dismissals.undismiss({ kind: "address", value: address });
    }
    setValues(valuesAfterAdd(values));
  };

  return (
    <form onSubmit={submit} className="flex flex-col gap-3" aria-label="Add equipment">
      <Input
        label="Equipment name"
        placeholder="e.g. ARRI Alexa Mini LF"
        value={values.name}
        onChange={(event) => set({ name: event.target.value })}
      />
      <div className="grid grid-cols-2 gap-3">
        <div className="flex flex-col gap-1">
          <Label>Department</Label>
          <GearDepartmentPicker
            value={values.category}
            onValueChange={(category) => set({ category })}
            ariaLabel="Department"
            triggerClassName="h-8"
          />
        </div>
        <NumberStepper label="Quantity" value={values.quantity} min={1} onChange={(quantity) => set({ quantity })} />
      </div>
      <div className="grid grid-cols-2 gap-3">
        <RecallField open={openList === "owner"} setOpen={listSetter("owner")}>
          <Input
            label="Ownership"
            placeholder="e.g. Rental House"
            autoComplete="off"
            value={values.ownership}
            onChange={(event) => {
              set({ ownership: event.target.value });
              setOpenList("owner");
            }}
          />
          <RecallPopover
            open={openList === "owner"}
            loading={saved.isLoading}
            projectRows={rows.projectOwners}
            personalRows={rows.savedOwners}
            query={values.ownership}
            loadingLabel="Loading saved owners"
            emptyBody="Owners you add are saved to your account and offered on every project."
            confirmPrompt="Remove from your saved owners?"
            itemNounPlural="owners"
            itemNounSingular="owner"
            width="owner"
            onChoose={(row) => {
              set({ ownership: row.value, owner_address: row.secondary ?? "" });
              setAddressRevision((revision) => revision + 1);
              if (row.id) saved.touchOwner(row.id);
              setOpenList(null);
            }}
            onForget={(row) => row.id && saved.forgetOwner(row.id)}
            onDismiss={(row) => dismissals.dismiss({ kind: "owner", value: row.value })}
          />
        </RecallField>
        <SelectField label="Priority" value={values.urgency} onChange={(event) => set({ urgency: event.target.value })}>
          {PRIORITY_OPTIONS.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </SelectField>
      </div>
      <RecallField open={openList === "address"} setOpen={listSetter("address")}>
        <Label>Owner address</Label>
        <AddressAutocomplete
          value={values.owner_address}
          valueRevision={addressRevision}
          placeholder="Address or location"
          onChange={(owner_address) => {
            set({ owner_address });
            setOpenList("address");
          }}
          onSelect={(place) => {
            set({ owner_address: place.address });
            setOpenList(null);
          }}
          recall={
            <RecallPopover
              open={openList === "address"}
              loading={addresses.isLoading}
              projectRows={rows.projectAddresses}
              personalRows={rows.savedAddresses}
              query={values.owner_address}
              loadingLabel="Loading saved addresses"
              emptyBody="Addresses you add are saved to your account and offered on every project."
              confirmPrompt="Remove from your saved addresses?"
              itemNounPlural="addresses"
              itemNounSingular="address"
              width="address"
              onChoose={(row) => {
                set({ owner_address: row.value });
                setAddressRevision((revision) => revision + 1);
                if (row.id) addresses.touchAddress(row.id);
                setOpenList(null);
              }}
              onForget={(row) => row.id && addresses.forgetAddress(row.id)}
              onDismiss={(row) => dismissals.dismiss({ kind: "address", value: row.value })}
            />
          }
        />
      </RecallField>
      <div className="grid grid-cols-2 gap-3">
        <DatePicker
          label="Pickup date"
          placeholder="Select date"
          value={fromDay(values.pickup_date)}
          defaultMonth={fromDay(values.pickup_date ?? values.dropoff_date)}
          onChange={(date) => set({ pickup_date: toDay(date) })}
        />
        <DatePicker
          label="Dropoff date"
          placeholder="Select date"
          value={fromDay(values.dropoff_date)}
          defaultMonth={fromDay(values.dropoff_date ?? values.pickup_date)}
          onChange={(date) => set({ dropoff_date: toDay(date) })}
        />
      </div>
      <Textarea
        label="Notes"
        rows={2}
        placeholder="Additional notes..."
        value={values.notes}
        onChange={(event) => set({ notes: event.target.value })}
      />
      <GearSpecsEditor values={values.specs} onChange={(specs) => set({ specs })} />
      {error ? (
        <p role="alert" className="text-[13px] text-[var(--danger)]">
          {error}
        </p>
      ) : null}
      <Button type="submit" variant="primary" disabled={isPending}>
        Add Equipment
      </Button>
    </form>
  );
}
