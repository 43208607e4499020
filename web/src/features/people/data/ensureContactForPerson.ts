// The saved contact a newly added person belongs to: found among the user's own contacts by
// e-mail, else by name (only where the e-mails do not disagree), else made for them.
import { supabase } from "@/lib/backend/supabase";
import { contactAgrees, type ContactMatchFields } from "../model/contactMatch";

export interface PersonForContact {
  userId: string;
  fullName: string;
  defaultRole: string | null;
  email: string | null;
  phone: string | null;
  notes: string | null;
  payRateAmount: number | null;
  payRateCurrency: string | null;
  payRateUnit: string | null;
}

const blankToNull = (value: string | null) => (value && value.trim() !== "" ? value.trim() : null);
// Wildcards in a typed name must match themselves only.
const exactPattern = (value: string) => value.replace(/[\\%_]/g, (character) => `\\${character}`);

async function byEmail(userId: string, email: string): Promise<string | null> {
  const { data, error } = await supabase
    .from("user_contacts")
    .select("id")
    .eq("user_id", userId)
    .ilike("email", exactPattern(email))
    .limit(1);
  if (error) throw error;
  return (data?.[0] as { id: string } | undefined)?.id ?? null;
}

async function byName(person: PersonForContact, name: string, email: string | null, phone: string | null): Promise<string | null> {
  const { data, error } = await supabase
    .from("user_contacts")
    .select("id, email, phone")
    .eq("user_id", person.userId)
    .ilike("full_name", exactPattern(name))
    .limit(20);
  if (error) throw error;
  const candidates = (data ?? []) as (ContactMatchFields & { id: string })[];
  const agreeing = candidates.filter((contact) => contactAgrees(contact, email));
  const samePhone = phone ? agreeing.find((contact) => contact.phone === phone) : undefined;
  return (samePhone ?? agreeing[0])?.id ?? null;
}

export async function ensureContactForPerson(person: PersonForContact): Promise<string> {
  const name = person.fullName.trim();
  const email = blankToNull(person.email);
  const phone = blankToNull(person.phone);
  const found = (email ? await byEmail(person.userId, email) : null) ?? (await byName(person, name, email, phone));
  if (found) return found;
  const inserted = await supabase
    .from("user_contacts")
    .insert({
      user_id: person.userId,
      full_name: name,
      default_role: blankToNull(person.defaultRole),
      email,
      phone,
      notes: blankToNull(person.notes),
      pay_rate_amount: person.payRateAmount,
      pay_rate_currency: blankToNull(person.payRateCurrency),
      pay_rate_unit: blankToNull(person.payRateUnit),
    })
    .select("id")
    .single();
  if (!inserted.error) return (inserted.data as { id: string }).id;
  // Another tab may have made the same contact a moment ago.
  const again = email ? await byEmail(person.userId, email) : null;
  if (again) return again;
  throw new Error(inserted.error.message || "Failed to create contact");
}
