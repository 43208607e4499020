// What the page remembers of catalogue matches until it is reloaded: the match of each gear
// name (by its matching key), shared by every project and page, and the batch dialog's state of
// each item. Neither is ever trimmed: a page holds at most the gear its user has worked on.
import type { BatchItemState } from "../../model/catalog/batchMatch";
import type { RememberedMatch } from "../../model/catalog/enrichmentDecision";

export const gearMatchCache = new Map<string, RememberedMatch>();
export const batchMatchStates = new Map<string, BatchItemState>();
