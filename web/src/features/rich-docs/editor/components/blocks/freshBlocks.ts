// Blocks this user is inserting from the slash menu. Only those open in edit mode: the same empty
// block arriving from a collaborator must not take this user's focus. A mark that no block takes
// (the cursor's block when a new one was inserted after it) goes with the next mark.
let fresh = new Set<string>();

export function markFreshBlocks(ids: readonly string[]): void {
  fresh = new Set(ids);
}

/** Whether the block is being inserted here; answers true once. */
export function takeFreshBlock(id: string): boolean {
  return fresh.delete(id);
}
