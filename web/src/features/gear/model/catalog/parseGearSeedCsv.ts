// Gear records out of a CSV text whose first line names the fields (the catalogue's file import).
import Papa from "papaparse";

export type GearSeedRecord = Record<string, string>;

/**
 * Blank lines are dropped; quoted fields may hold commas and doubled quotes; every field is
 * trimmed. Each later line becomes a record of its non-empty fields under the header's keys;
 * fields past the last key are dropped, and so are lines without any field.
 */
export function parseGearSeedCsv(text: string): GearSeedRecord[] {
  const { data } = Papa.parse<string[]>(text, { skipEmptyLines: "greedy" });
  const [header, ...lines] = data;
  if (!header || lines.length === 0) return [];
  const keys = header.map((key) => key.trim());
  const records: GearSeedRecord[] = [];
  for (const line of lines) {
    const record: GearSeedRecord = {};
    line.slice(0, keys.length).forEach((field, index) => {
      const key = keys[index];
      const value = field.trim();
      if (value !== "" && key) record[key] = value;
    });
    if (Object.keys(record).length > 0) records.push(record);
  }
  return records;
}
