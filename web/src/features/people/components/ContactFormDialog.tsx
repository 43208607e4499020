// "New contact" / "Edit contact": the form of one saved contact. It adds without initial data and
// edits with it; what it hands on clears every field that was emptied.
import { capitalised } from "@/lib/util/capitalised";
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, SelectField, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { CURRENCIES } from "@/features/projects/model/projectOptions";
import { CONTACT_TYPE_LABELS, CONTACT_TYPES, RATE_UNITS, type Contact, type RateUnit } from "../model/contact";
import { contactFieldsFromForm, contactFormFrom, type ContactFormResult, type ContactFormValues } from "../model/contactForm";
import { RoleSuggestInput } from "./RoleSuggestInput";

export interface ContactFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  initialData?: Partial<Contact> | null;
  onSubmit: (fields: ContactFormResult) => void;
}

export function ContactFormDialog({ open, onOpenChange, initialData, onSubmit }: ContactFormDialogProps) {
  const editing = Boolean(initialData);
  const [values, setValues] = useState<ContactFormValues>(() => contactFormFrom(initialData));
  useEffect(() => {
    if (open) setValues(contactFormFrom(initialData));
  }, [open, initialData]);
  const set = <K extends keyof ContactFormValues>(key: K, value: ContactFormValues[K]) =>
    setValues((current) => ({ ...current, [key]: value }));
  const canSave = values.full_name.trim() !== "";
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!canSave) return;
    onSubmit(contactFieldsFromForm(values));
    onOpenChange(false);
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title={editing ? "Edit contact" : "New contact"}
        style={{ width: "min(512px, calc(100vw - 32px))", maxHeight: "85vh" }}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form="contact-form" disabled={!canSave}>
              {editing ? "Save changes" : "Add contact"}
            </Button>
          </>
        }
      >
        <form id="contact-form" onSubmit={submit} className="flex flex-col gap-3">
          <Input
            label="Name"
            placeholder="Full name"
            autoFocus
            value={values.full_name}
            onChange={(event) => set("full_name", event.target.value)}
          />
          <RoleSuggestInput
            label="Default Role"
            value={values.default_role}
            onChange={(role) => set("default_role", role)}
            emptyText="No matches, use a custom role"
          />
          <SelectField
            label="Type"
            value={values.contact_type}
            onChange={(event) => set("contact_type", event.target.value as ContactFormValues["contact_type"])}
          >
            <option value="none">None</option>
            {CONTACT_TYPES.map((type) => (
              <option key={type} value={type}>
                {CONTACT_TYPE_LABELS[type]}
              </option>
            ))}
          </SelectField>
          <div className="grid grid-cols-2 gap-3">
            <Input
              label="Email"
              type="email"
              placeholder="name@example.com"
              value={values.email}
              onChange={(event) => set("email", event.target.value)}
            />
            <Input
              label="Phone"
              type="tel"
              placeholder="+61 412 345 678"
              value={values.phone}
              onChange={(event) => set("phone", event.target.value)}
            />
          </div>
          <fieldset className="m-0 flex flex-col gap-2 border-0 p-0">
            <legend className="mb-1 text-xs font-semibold uppercase text-[var(--text-ter)]">Pay defaults</legend>
            <div className="grid grid-cols-3 gap-3">
              <Input
                label="Rate"
                type="number"
                min={0}
                step="any"
                placeholder="0"
                value={values.pay_rate_amount}
                onChange={(event) => set("pay_rate_amount", event.target.value)}
              />
              <SelectField
                label="Currency"
                value={values.pay_rate_currency}
                onChange={(event) => set("pay_rate_currency", event.target.value)}
              >
                {CURRENCIES.map((currency) => (
                  <option key={currency.code} value={currency.code}>
                    {currency.code}
                  </option>
                ))}
              </SelectField>
              <SelectField
                label="Per"
                value={values.pay_rate_unit}
                onChange={(event) => set("pay_rate_unit", event.target.value as RateUnit)}
              >
                {RATE_UNITS.map((unit) => (
                  <option key={unit} value={unit}>
                    {capitalised(unit)}
                  </option>
                ))}
              </SelectField>
            </div>
          </fieldset>
          <Textarea label="Notes" placeholder="Notes..." value={values.notes} onChange={(event) => set("notes", event.target.value)} />
        </form>
      </Modal.Content>
    </Modal>
  );
}
