import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims } from "@/test/viewport";
import { NameDialog } from "../NameDialog";

const TEXTS = {
  createTitle: "New kit",
  renameTitle: "Rename kit",
  createDescription: "Name the kit",
  createPlaceholder: "e.g. Kit",
  formId: "kit-name-form",
};

beforeEach(() => installLayoutShims());

function renderDialog(mode: "create" | "rename", offersUnchangedRename: boolean) {
  const onSubmit = vi.fn();
  const onOpenChange = vi.fn();
  render(
    <NameDialog
      open
      onOpenChange={onOpenChange}
      mode={mode}
      initialName={mode === "rename" ? "Kit A" : ""}
      onSubmit={onSubmit}
      texts={TEXTS}
      offersUnchangedRename={offersUnchangedRename}
    />,
  );
  return { user: userEvent.setup(), onSubmit, onOpenChange };
}

describe("NameDialog", () => {
  it.each([
    // mode, offers an unchanged rename, typed (null keeps the name), offered, submitted name
    ["create", true, "  Kit B ", true, "Kit B"],
    ["create", false, "   ", false, null],
    ["rename", true, "Kit C", true, "Kit C"],
    ["rename", false, "Kit C", true, "Kit C"],
    ["rename", true, null, true, null],
    ["rename", false, null, false, null],
    ["rename", true, " ", false, null],
  ] as const)("%s (unchanged offered: %s) with %j: offered %s, submits %j", async (mode, offers, typed, offered, submitted) => {
    const { user, onSubmit, onOpenChange } = renderDialog(mode, offers);
    const field = screen.getByRole("textbox", { name: "Name" });
    if (typed !== null) {
      await user.clear(field);
      await user.type(field, typed);
    }
    const action = screen.getByRole("button", { name: mode === "create" ? "Create" : "Save" });
    expect(action).toHaveProperty("disabled", !offered);

    await user.type(field, "{Enter}");
    expect(onSubmit.mock.calls).toEqual(submitted === null ? [] : [[submitted]]);
    expect(onOpenChange.mock.calls).toEqual(offered ? [[false]] : []);
  });

  it("names a new thing with its own texts and a renamed one with its title only", () => {
    const { unmount } = render(
      <NameDialog open onOpenChange={() => undefined} mode="create" onSubmit={() => undefined} texts={TEXTS} offersUnchangedRename />,
    );
    expect(screen.getByRole("dialog", { name: "New kit" })).toHaveAccessibleDescription("Name the kit");
    expect(screen.getByRole("textbox", { name: "Name" })).toHaveAttribute("placeholder", "e.g. Kit");
    unmount();
    render(
      <NameDialog
        open
        onOpenChange={() => undefined}
        mode="rename"
        initialName="Kit A"
        onSubmit={() => undefined}
        texts={TEXTS}
        offersUnchangedRename
      />,
    );
    expect(screen.getByRole("dialog", { name: "Rename kit" })).toBeInTheDocument();
    expect(screen.getByRole("textbox", { name: "Name" })).toHaveValue("Kit A");
    expect(screen.getByRole("textbox", { name: "Name" })).not.toHaveAttribute("placeholder");
  });
});
