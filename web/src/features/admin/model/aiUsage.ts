// The AI usage answer and its number formats.

export interface AiUsageEntry {
  cost: number;
  calls: number;
  total_tokens: number;
}

export interface AiUsageAnswer {
  period: { end: string };
  totals: { cost: number; calls: number; total_tokens: number; prompt_tokens: number; completion_tokens: number };
  daily: { date: string; cost: number; calls: number }[];
  by_feature: (AiUsageEntry & { feature: string })[];
  by_model: (AiUsageEntry & { model: string })[];
  by_account: (AiUsageEntry & { account_id: string | null })[];
}

/** Dollars: no decimals from 100, two from 1, four below. */
export function formatUsd(amount: number): string {
  const value = Number.isFinite(amount) ? amount : 0;
  const digits = Math.abs(value) >= 100 ? 0 : Math.abs(value) >= 1 ? 2 : 4;
  return `$${value.toFixed(digits)}`;
}

const compact = new Intl.NumberFormat("en", { notation: "compact", maximumFractionDigits: 1 });

/** 1.2K, 3.4M. */
export const formatCompact = (value: number) => compact.format(value);

/** A spend axis tick: whole dollars from 1, cents below. */
export const spendTick = (value: number) => (Math.abs(value) >= 1 ? `$${value.toFixed(0)}` : `$${value.toFixed(2)}`);

/** "3 calls", "1 call". */
export const callsText = (calls: number) => `${calls.toLocaleString()} ${calls === 1 ? "call" : "calls"}`;
