// One write of a script's text and the resolution of the script it goes to, with the backend
// calls given in. The project's script is made or found by one backend call (which writes text
// that is not blank into a script it finds); concurrent resolutions share that call, and a text
// that the shared call did not carry is written after it, so no save counts as done unwritten.
import type { PendingSave } from "./saveQueue";

export interface ResolvedScript {
  id: string;
  /** Whether resolving already wrote this very text. */
  wrote: boolean;
}

export interface ScriptResolverDeps {
  knownId: () => string | null;
  /** Makes or finds the project's script with the text. */
  ensure: (content: string) => Promise<string>;
}

export function createScriptResolver({ knownId, ensure }: ScriptResolverDeps): (content: string) => Promise<ResolvedScript> {
  let creation: { content: string; promise: Promise<string> } | null = null;
  return async (content) => {
    const known = knownId();
    if (known) return { id: known, wrote: false };
    if (!creation) {
      const promise = ensure(content);
      creation = { content, promise };
      const clear = () => {
        creation = null;
      };
      promise.then(clear, clear);
    }
    const shared = creation;
    return { id: await shared.promise, wrote: shared.content === content };
  };
}

export interface ScriptTextWriteDeps {
  /** Keeps the browser's draft copy first; null for a script opened by id. */
  writeDraft: ((content: string) => Promise<void>) | null;
  knownId: () => string | null;
  resolve: (content: string) => Promise<ResolvedScript>;
  /** Writes the text into the script (blank text empties it, keeping a version). */
  writeText: (scriptId: string, content: string) => Promise<void>;
}

/** Writes one pending text; resolves with the id of the script written. */
export async function writeScriptSave({ content, targetId }: PendingSave, deps: ScriptTextWriteDeps): Promise<string> {
  if (deps.writeDraft) await deps.writeDraft(content);
  const known = targetId ?? deps.knownId();
  if (known) {
    await deps.writeText(known, content);
    return known;
  }
  // Blank text never empties a script that was only just found.
  const { id, wrote } = await deps.resolve(content);
  if (!wrote && content.trim() !== "") await deps.writeText(id, content);
  return id;
}
