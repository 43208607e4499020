// Reading a picked catalogue file: CSV with a header line, or JSON (an array of items or one
// item) that may carry comments and trailing commas.
import { parse, type ParseError } from "jsonc-parser";

import { parseGearSeedCsv } from "@/features/gear/model/catalog/parseGearSeedCsv";

export type ImportItem = Record<string, unknown>;

export type ImportReading = { items: ImportItem[] } | { problem: string };

export const NAME_REQUIRED = 'Every item must have a "name" or "canonical_name" field.';

function readJson(text: string): unknown {
  const errors: ParseError[] = [];
  const value: unknown = parse(text, errors, { allowTrailingComma: true, disallowComments: false });
  if (errors.length > 0) throw new Error(`invalid JSON at offset ${errors[0]?.offset ?? 0}`);
  return value;
}

const isItem = (value: unknown): value is ImportItem => typeof value === "object" && value !== null && !Array.isArray(value);
const hasName = (item: ImportItem) => Boolean(item.name) || Boolean(item.canonical_name);

export function readCatalogImport(fileName: string, text: string): ImportReading {
  const lower = fileName.toLowerCase();
  let values: unknown[];
  try {
    if (lower.endsWith(".csv")) values = parseGearSeedCsv(text);
    else if (lower.endsWith(".json")) {
      const parsed = readJson(text);
      values = Array.isArray(parsed) ? parsed : [parsed];
    } else return { problem: "Unsupported file format, please use .json or .csv" };
  } catch (error) {
    return { problem: `Failed to parse file: ${error instanceof Error && error.message ? error.message : "unknown error"}` };
  }
  if (values.length === 0) return { problem: "File parsed but contained no items" };
  if (!values.every((value) => isItem(value) && hasName(value))) return { problem: NAME_REQUIRED };
  return { items: values as ImportItem[] };
}

/** How many of an item's keys hold a value that is neither null nor empty. */
export const filledFieldCount = (item: ImportItem) => Object.values(item).filter((value) => value !== null && value !== "").length;

export const itemName = (item: ImportItem) => String(item.name ?? item.canonical_name ?? "");
