// Finds the saved contact a new cast or crew member is, or saves one for them, and answers its id.
import { supabase } from "@/lib/backend/supabase";
import { trimmedOrNull } from "@/lib/util/unknownText";
import { findLinkableContact, type LinkCandidate } from "../model/contactLinking";
import type { RateUnit } from "../model/contact";

export interface PersonForContact {
  userId: string;
  fullName: string;
  defaultRole?: string | null;
  email?: string | null;
  phone?: string | null;
  notes?: string | null;
  payRateAmount?: number | null;
  payRateCurrency?: string | null;
  payRateUnit?: RateUnit | null;
}

async function linkable(person: PersonForContact): Promise<string | null> {
  const { data, error } = await supabase.from("user_contacts").select("id, full_name, email, phone").eq("user_id", person.userId);
  if (error) throw error;
  return findLinkableContact(person, (data ?? []) as LinkCandidate[]);
}

export async function ensureContactForPerson(person: PersonForContact): Promise<string> {
  const found = await linkable(person);
  if (found) return found;
  const email = trimmedOrNull(person.email);
  const { data, error } = await supabase
    .from("user_contacts")
    .insert({
      user_id: person.userId,
      full_name: person.fullName.trim(),
      default_role: trimmedOrNull(person.defaultRole),
      email,
      phone: trimmedOrNull(person.phone),
      notes: trimmedOrNull(person.notes),
      pay_rate_amount: person.payRateAmount ?? null,
      pay_rate_currency: person.payRateAmount == null ? null : trimmedOrNull(person.payRateCurrency),
      pay_rate_unit: person.payRateAmount == null ? null : (person.payRateUnit ?? null),
    })
    .select("id")
    .single();
  if (!error && data) return (data as { id: string }).id;
  // Another tab may have saved the same person a moment ago.
  if (email) {
    const again = await linkable({ ...person, email });
    if (again) return again;
  }
  throw new Error(error?.message || "Failed to create contact");
}
