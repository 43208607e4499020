// What the smart import hands back and how the page reads it: the service's answer is untrusted,
// so only the known fields of the known kinds are kept; the preview's texts; how a chosen file is
// read.
import { plural } from "@/lib/util/plural";
import { CURRENCIES } from "@/features/projects/model/projectOptions";
import { isContactType, isRateUnit, type ContactFields } from "./contact";

export type SmartImportMode = "contacts" | "gear";
export type SmartImportContentType = "text" | "image";

export type ExtractedContact = Omit<ContactFields, "is_favorite">;

export interface ExtractedGearItem {
  name: string;
  category: string;
  quantity: number;
}

export interface ExtractedPackage {
  package_name: string;
  items: ExtractedGearItem[];
}

const MAX_TEXT = 2000;
const GEAR_CATEGORIES = ["camera", "lighting", "grip", "sound", "art", "wardrobe", "other"];
const CURRENCY_CODES = new Set(CURRENCIES.map((currency) => currency.code));

function text(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const trimmed = value.trim().slice(0, MAX_TEXT);
  return trimmed === "" ? null : trimmed;
}

const record = (value: unknown): Record<string, unknown> | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;

export function pickExtractedContact(value: unknown): ExtractedContact | null {
  const row = record(value);
  const fullName = text(row?.full_name);
  if (!row || !fullName) return null;
  const amount =
    typeof row.pay_rate_amount === "number" && Number.isFinite(row.pay_rate_amount) && row.pay_rate_amount >= 0
      ? row.pay_rate_amount
      : null;
  const currency = text(row.pay_rate_currency)?.toUpperCase() ?? null;
  return {
    full_name: fullName,
    default_role: text(row.default_role),
    contact_type: isContactType(row.contact_type) ? row.contact_type : null,
    email: text(row.email),
    phone: text(row.phone),
    notes: text(row.notes),
    pay_rate_amount: amount,
    pay_rate_currency: amount !== null && currency && CURRENCY_CODES.has(currency) ? currency : null,
    pay_rate_unit: amount !== null && isRateUnit(row.pay_rate_unit) ? row.pay_rate_unit : null,
  };
}

export function pickExtractedContacts(value: unknown): ExtractedContact[] {
  return Array.isArray(value) ? value.map(pickExtractedContact).filter((row) => row !== null) : [];
}

export function pickExtractedPackage(value: unknown, fallbackName: string): ExtractedPackage {
  const answer = record(value);
  const items = Array.isArray(answer?.items) ? answer.items : [];
  return {
    package_name: text(answer?.package_name) ?? fallbackName,
    items: items.flatMap((item) => {
      const row = record(item);
      const name = text(row?.name);
      if (!row || !name) return [];
      const category = typeof row.category === "string" && GEAR_CATEGORIES.includes(row.category) ? row.category : "other";
      const quantity = typeof row.quantity === "number" && Number.isInteger(row.quantity) && row.quantity > 0 ? row.quantity : 1;
      return [{ name, category, quantity }];
    }),
  };
}

/** The package name when the service gives none: "AI Import" and today's date in the browser's locale. */
export const defaultPackageName = (today: Date) => `AI Import ${today.toLocaleDateString()}`;

const IMAGE_EXTENSIONS = ["png", "jpg", "jpeg", "webp", "pdf"];

/** How a chosen file is sent: images and PDFs as data URLs, everything else as text. */
export function contentTypeOfFile(fileName: string): SmartImportContentType {
  const dot = fileName.lastIndexOf(".");
  const extension = dot < 0 ? "" : fileName.slice(dot + 1).toLowerCase();
  return IMAGE_EXTENSIONS.includes(extension) ? "image" : "text";
}

export const extractedSummary = (count: number) => `${plural(count, "item", "items")} extracted, review and confirm`;

export function confirmLabel(mode: SmartImportMode, count: number): string {
  return mode === "contacts" ? `Import ${plural(count, "contact", "contacts")}` : `Create package with ${plural(count, "item", "items")}`;
}

/** "<amount> <currency>/<unit>", the unit "day" when missing; "" without an amount. */
export function rateText(contact: Pick<ExtractedContact, "pay_rate_amount" | "pay_rate_currency" | "pay_rate_unit">): string {
  if (contact.pay_rate_amount === null) return "";
  const currency = contact.pay_rate_currency ? ` ${contact.pay_rate_currency}` : "";
  return `${contact.pay_rate_amount}${currency}/${contact.pay_rate_unit ?? "day"}`;
}
