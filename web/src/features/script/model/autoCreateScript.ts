// Whether the workspace page makes the project's script by itself: once, for an editor, after the
// script query answered that there is none.
export interface AutoCreateState {
  canEdit: boolean;
  isLoading: boolean;
  isError: boolean;
  hasScript: boolean;
  alreadyAttempted: boolean;
}

export function shouldAutoCreateScript({ canEdit, isLoading, isError, hasScript, alreadyAttempted }: AutoCreateState): boolean {
  return canEdit && !isLoading && !isError && !hasScript && !alreadyAttempted;
}
