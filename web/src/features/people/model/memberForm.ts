// The add and edit forms of a cast or crew member: their fields, how a stored member fills them,
// and the row they write. Adding leaves blank fields out; editing writes a blank field as empty,
// so clearing a field in the form clears it in the project.
import { textOf } from "@/lib/util/unknownText";
import { RATE_UNITS, type RateUnit } from "./contact";
import { ROLE_TYPES, type PersonKind } from "./peopleRows";
import { cleanSocialLinks, type SocialService } from "./socialLinks";

export const PAYMENT_TERMS = ["Net 7", "Net 14", "Net 30", "Net 60", "On Wrap"] as const;
export const CREW_STATUSES = ["pending", "confirmed", "declined"] as const;
export type CrewStatus = (typeof CREW_STATUSES)[number];

export interface MemberFormValues {
  kind: PersonKind;
  /** Cast: the character; crew: the person's name. Required. */
  title: string;
  /** Cast: the actor's full name; crew: the role. */
  subtitle: string;
  roleType: string;
  status: CrewStatus;
  email: string;
  phone: string;
  rateAmount: string;
  rateUnit: RateUnit;
  currency: string;
  paymentTerms: string;
  manualDays: string;
  manualHours: string;
  dealMemo: string;
  notes: string;
  contactId: string | null;
  photoUrl: string | null;
  socialLinks: Record<SocialService, string>;
}

const numberText = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? String(value) : textOf(value));

export function emptyMemberForm(kind: PersonKind, currency: string): MemberFormValues {
  return {
    kind,
    title: "",
    subtitle: "",
    roleType: "",
    status: "pending",
    email: "",
    phone: "",
    rateAmount: "",
    rateUnit: "day",
    currency: currency || "AUD",
    paymentTerms: "",
    manualDays: "",
    manualHours: "",
    dealMemo: "",
    notes: "",
    contactId: null,
    photoUrl: null,
    socialLinks: { instagram: "", linkedin: "", imdb: "", website: "" },
  };
}

/** The form as it opens for a stored member: every field it shows, from the member's values. */
export function memberFormOf(kind: PersonKind, member: Record<string, unknown>, projectCurrency: string): MemberFormValues {
  const links = cleanSocialLinks(member.social_links);
  const unit = RATE_UNITS.find((value) => value === member.pay_rate_unit) ?? "day";
  const status = CREW_STATUSES.find((value) => value === member.status) ?? "pending";
  return {
    ...emptyMemberForm(kind, projectCurrency),
    title: textOf(kind === "cast" ? member.character_name : member.name),
    subtitle: textOf(kind === "cast" ? member.actor_name : member.role),
    roleType: ROLE_TYPES.some((type) => type.value === member.role_type) ? textOf(member.role_type) : "",
    status,
    email: textOf(member.email),
    phone: textOf(member.phone),
    rateAmount: numberText(member.pay_rate),
    rateUnit: unit,
    currency: textOf(member.pay_rate_currency) || projectCurrency || "AUD",
    paymentTerms: textOf(member.payment_terms),
    manualDays: numberText(member.manual_days_override),
    manualHours: numberText(member.manual_hours_override),
    dealMemo: textOf(member.deal_memo),
    notes: textOf(member.notes),
    contactId: textOf(member.contact_id) || null,
    photoUrl: textOf(member.photo_url) || null,
    socialLinks: {
      instagram: links.instagram ?? "",
      linkedin: links.linkedin ?? "",
      imdb: links.imdb ?? "",
      website: links.website ?? "",
    },
  };
}

const asNumber = (value: string) => {
  const trimmed = value.trim();
  if (trimmed === "") return null;
  const parsed = Number(trimmed);
  return Number.isFinite(parsed) ? parsed : null;
};

/**
 * The row the form writes. `editing` turns blank fields into explicit empties (null, or "" for the
 * crew role, which is never null); `roleTypeUnknown` leaves the cast role type alone.
 */
export function memberPayload(values: MemberFormValues, options: { editing: boolean; roleTypeUnknown?: boolean }): Record<string, unknown> {
  const payload: Record<string, unknown> = {};
  const put = (key: string, value: unknown, blank: unknown = null) => {
    if (value !== null && value !== "") payload[key] = value;
    else if (options.editing) payload[key] = blank;
  };
  if (values.kind === "cast") {
    put("character_name", values.title.trim());
    put("actor_name", values.subtitle.trim());
    if (!options.roleTypeUnknown) payload.role_type = values.roleType || null;
  } else {
    put("name", values.title.trim());
    put("role", values.subtitle.trim(), "");
    payload.status = values.status;
  }
  put("email", values.email.trim());
  put("phone", values.phone.trim());
  const rate = asNumber(values.rateAmount);
  put("pay_rate", rate);
  put("pay_rate_unit", rate === null ? null : values.rateUnit);
  put("pay_rate_currency", rate === null ? null : values.currency);
  put("payment_terms", values.paymentTerms);
  put("manual_days_override", asNumber(values.manualDays));
  put("manual_hours_override", asNumber(values.manualHours));
  put("deal_memo", values.dealMemo.trim());
  put("notes", values.notes.trim());
  if (values.contactId) payload.contact_id = values.contactId;
  payload.photo_url = values.photoUrl;
  payload.social_links = cleanSocialLinks(values.socialLinks);
  return payload;
}

/** The name a contact is known by for this member: the actor (else the character) or the crew name. */
export function contactNameOf(values: Pick<MemberFormValues, "kind" | "title" | "subtitle">): string {
  return values.kind === "cast" ? values.subtitle.trim() || values.title.trim() : values.title.trim();
}

/** Whether the form's name, e-mail or phone no longer match the linked contact's. */
export function differsFromContact(
  values: MemberFormValues,
  contact: { full_name?: string | null; email?: string | null; phone?: string | null },
): boolean {
  const name = values.kind === "cast" ? values.subtitle.trim() : values.title.trim();
  return (
    name !== (contact.full_name ?? "").trim() ||
    values.email.trim() !== (contact.email ?? "").trim() ||
    values.phone.trim() !== (contact.phone ?? "").trim()
  );
}
