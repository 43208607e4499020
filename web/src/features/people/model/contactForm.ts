// The contact form's values and what saving them writes: trimmed texts, empty ones as null, so an
// emptied field clears the stored value; currency and unit only travel with an amount.
import { DEFAULT_CURRENCY } from "@/features/projects/model/projectOptions";
import { trimmedOrNull } from "@/lib/util/unknownText";
import type { Contact, ContactFields, ContactType, RateUnit } from "./contact";

export interface ContactFormValues {
  full_name: string;
  default_role: string;
  contact_type: ContactType | "none";
  email: string;
  phone: string;
  pay_rate_amount: string;
  pay_rate_currency: string;
  pay_rate_unit: RateUnit;
  notes: string;
}

export type ContactFormResult = Omit<ContactFields, "is_favorite">;

export function emptyContactForm(): ContactFormValues {
  return {
    full_name: "",
    default_role: "",
    contact_type: "none",
    email: "",
    phone: "",
    pay_rate_amount: "",
    pay_rate_currency: DEFAULT_CURRENCY,
    pay_rate_unit: "day",
    notes: "",
  };
}

export function contactFormFrom(contact: Partial<Contact> | null | undefined): ContactFormValues {
  if (!contact) return emptyContactForm();
  const empty = emptyContactForm();
  return {
    full_name: contact.full_name ?? "",
    default_role: contact.default_role ?? "",
    contact_type: contact.contact_type ?? "none",
    email: contact.email ?? "",
    phone: contact.phone ?? "",
    pay_rate_amount: contact.pay_rate_amount === null || contact.pay_rate_amount === undefined ? "" : String(contact.pay_rate_amount),
    pay_rate_currency: contact.pay_rate_currency ?? empty.pay_rate_currency,
    pay_rate_unit: contact.pay_rate_unit ?? empty.pay_rate_unit,
    notes: contact.notes ?? "",
  };
}

function amountOf(value: string): number | null {
  const text = value.trim();
  if (text === "") return null;
  const amount = Number(text);
  return Number.isFinite(amount) && amount >= 0 ? amount : null;
}

export function contactFieldsFromForm(values: ContactFormValues): ContactFormResult {
  const amount = amountOf(values.pay_rate_amount);
  return {
    full_name: values.full_name.trim(),
    default_role: trimmedOrNull(values.default_role),
    contact_type: values.contact_type === "none" ? null : values.contact_type,
    email: trimmedOrNull(values.email),
    phone: trimmedOrNull(values.phone),
    notes: trimmedOrNull(values.notes),
    pay_rate_amount: amount,
    pay_rate_currency: amount === null ? null : values.pay_rate_currency || null,
    pay_rate_unit: amount === null ? null : values.pay_rate_unit,
  };
}
