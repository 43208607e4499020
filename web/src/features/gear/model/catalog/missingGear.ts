// The answers of a missing-gear request as the user reads them.

export interface SubmitGearAnswer {
  outcome: string;
  submitter_count: number | null;
}

export function askersText(count: number | null | undefined): string {
  return count === null || count === undefined || count === 1 ? "1 person has" : `${count} people have`;
}

export type SubmitReaction = { kind: "back_to_search"; text: string } | { kind: "close"; tone: "info" | "success"; text: string };

export function submitReaction(answer: SubmitGearAnswer): SubmitReaction {
  if (answer.outcome === "already_in_catalog") {
    return { kind: "back_to_search", text: "That gear is already in the catalog. Search again to link it." };
  }
  if (answer.outcome === "already_requested") {
    return { kind: "close", tone: "info", text: `You already submitted this. ${askersText(answer.submitter_count)} asked for it.` };
  }
  return { kind: "close", tone: "success", text: `Submitted for review. ${askersText(answer.submitter_count)} asked for it.` };
}
