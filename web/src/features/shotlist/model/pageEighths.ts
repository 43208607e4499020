// Page counts as whole eighths of a page: 12 is "1 4/8".

export function formatPageEighths(eighths: number | null | undefined): string {
  if (eighths === null || eighths === undefined) return "—";
  if (eighths === 0) return "0";
  if (eighths < 8) return `${eighths}/8`;
  const pages = Math.floor(eighths / 8);
  const rest = eighths % 8;
  return rest === 0 ? String(pages) : `${pages} ${rest}/8`;
}

export function parsePageEighths(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  if (/^\d+$/.test(trimmed)) return Number(trimmed) * 8;
  const fraction = /^([0-7])\/8$/.exec(trimmed);
  if (fraction) return Number(fraction[1]);
  const mixed = /^(\d+)\s+([0-7])\/8$/.exec(trimmed);
  if (mixed) return Number(mixed[1]) * 8 + Number(mixed[2]);
  return null;
}

export function sumPageEighths(values: readonly unknown[]): number {
  return values.reduce<number>((sum, value) => (typeof value === "number" && value > 0 ? sum + value : sum), 0);
}
