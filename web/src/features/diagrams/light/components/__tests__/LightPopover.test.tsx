import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import { expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});
// A signed-in user with no presets yet.
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("@/lib/backend/supabase", () => {
  const chain: Record<string, unknown> = {};
  for (const op of ["select", "eq", "order"]) chain[op] = () => chain;
  chain.then = (done: (v: unknown) => unknown) => Promise.resolve({ data: [], error: null }).then(done);
  return { supabase: { from: () => chain } };
});

const { createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor, EditorContext, SelectTool } = await import("tldraw");
const { BINDING_UTILS, SHAPE_UTILS } = await import("../../../components/diagramUtils");
const { LightPopover } = await import("../LightPopover");
const { popoverExpandedAtom } = await import("../popoverState");

// Its attachment picker reports where it rests after every render, which must not re-render the popover for ever.
it("shows the expanded rows of a light, the preset field among them", async () => {
  const own = new Set(SHAPE_UTILS.map((util) => util.type));
  const shapeUtils = [...defaultShapeUtils.filter((util) => !own.has(util.type)), ...SHAPE_UTILS];
  const bindingUtils = [...defaultBindingUtils, ...BINDING_UTILS];
  const store = createTLStore({ shapeUtils, bindingUtils });
  const editor = new Editor({ store, shapeUtils, bindingUtils, tools: [SelectTool], getContainer: () => document.body });
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0 } as never);
  editor.select(id);
  popoverExpandedAtom.set(true);
  render(
    <QueryClientProvider client={new QueryClient()}>
      <EditorContext.Provider value={editor}>
        <LightPopover />
      </EditorContext.Provider>
    </QueryClientProvider>,
  );
  expect(await screen.findByRole("combobox", { name: "Name" })).toBeTruthy();
});
