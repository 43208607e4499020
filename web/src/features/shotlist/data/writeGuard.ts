// What every shot-list write checks first: the preset sandbox refuses it, and a write needs a session.
import { refusePreviewWrite } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";

export const SIGNED_OUT_TEXT = "You must be signed in to perform this action";
export const SHOT_REFUSAL_DESCRIPTION = "Save your preset to apply this layout to real projects.";

/** Thrown for a write refused inside the sandbox: already reported, never shown again. */
export class PreviewRefusal extends Error {
  constructor() {
    super("preview-only");
    this.name = "PreviewRefusal";
  }
}

export function refuseInSandbox(isSandbox: boolean, action: string, description?: string): void {
  if (!isSandbox) return;
  refusePreviewWrite(action, description);
  throw new PreviewRefusal();
}

export async function requireSession(): Promise<void> {
  const { data } = await supabase.auth.getSession();
  if (!data.session) throw new Error(SIGNED_OUT_TEXT);
}
