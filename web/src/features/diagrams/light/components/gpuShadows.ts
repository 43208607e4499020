// The GPU shadow renderer of an editor, made when the beam layer mounts and dropped when a paint
// fails or its context is lost. Once dropped, a new one is made only after the camera or a light,
// wall or scenery shape has changed, so a failing GPU is not retried on every frame.
import { atom, type Atom, type Editor } from "tldraw";

import { createShadowRenderer, type ShadowRenderer } from "../gpu/createShadowRenderer";
import { createShadowFrameCache, type ShadowFrameCache } from "../model/shadowFrame";

export interface GpuShadows {
  renderer: ShadowRenderer;
  frames: ShadowFrameCache;
}

interface GpuState {
  current: Atom<GpuShadows | null>;
  // What the plan and camera looked like when the renderer was dropped (or could not be made).
  droppedAt: Atom<string | null>;
}

const states = new WeakMap<Editor, GpuState>();

function stateOf(editor: Editor): GpuState {
  let state = states.get(editor);
  if (!state) states.set(editor, (state = { current: atom("gpu shadows", null), droppedAt: atom("gpu shadows dropped at", null) }));
  return state;
}

export const gpuShadows = (editor: Editor): GpuShadows | null => stateOf(editor).current.get();

export const gpuShadowsDroppedAt = (editor: Editor): string | null => stateOf(editor).droppedAt.get();

export function dropGpuShadows(editor: Editor, planKey: string) {
  const state = stateOf(editor);
  state.current.get()?.renderer.dispose();
  state.current.set(null);
  state.droppedAt.set(planKey);
}

// Makes a renderer unless one exists or nothing has changed since the last one was dropped.
// `planKey` reads the plan and camera as they are now.
export function ensureGpuShadows(editor: Editor, planKey: () => string) {
  const state = stateOf(editor);
  if (state.current.get() || state.droppedAt.get() === planKey()) return;
  const renderer = createShadowRenderer(editor.getContainer().ownerDocument, () => dropGpuShadows(editor, planKey()));
  if (!renderer) {
    state.droppedAt.set(planKey());
    return;
  }
  state.droppedAt.set(null);
  state.current.set({ renderer, frames: createShadowFrameCache() });
}

export function disposeGpuShadows(editor: Editor) {
  const state = stateOf(editor);
  state.current.get()?.renderer.dispose();
  state.current.set(null);
  state.droppedAt.set(null);
}
