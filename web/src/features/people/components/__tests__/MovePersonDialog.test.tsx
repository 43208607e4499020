import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";

import type { MovePreview, PersonKind } from "../../model/personMove";
import { MovePersonDialog, type MovePersonDialogProps } from "../MovePersonDialog";

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
});

function preview(kind: PersonKind, row: Record<string, unknown>, displayName: string): MovePreview {
  return {
    projectId: "p1",
    source: { kind, row: { id: `${kind}-1`, project_id: "p1", ...row } },
    to: kind === "cast" ? "crew" : "cast",
    displayName,
    dayRows: [],
    shotLinkCount: 0,
    customFields: [],
    shootDays: [],
    contactDefaultRole: null,
  };
}

function renderDialog(props: Partial<MovePersonDialogProps>) {
  const onConfirm = vi.fn();
  const onOpenChange = vi.fn();
  render(
    <MovePersonDialog
      open
      onOpenChange={onOpenChange}
      preview={null}
      existingCharacterNames={["Mara", "Det. Hale"]}
      contactDefaultRole={null}
      busy={false}
      onConfirm={onConfirm}
      {...props}
    />,
  );
  return { user: userEvent.setup(), onConfirm, onOpenChange };
}

describe("MovePersonDialog", () => {
  it("says it is still reading the person's links and offers no move yet", () => {
    renderDialog({ preview: null });
    expect(screen.getByRole("dialog", { name: "Move person" })).toBeInTheDocument();
    expect(screen.getByText("Checking what this person is linked to.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /^Move to/ })).toBeNull();
  });

  it("moves a crew member to the cast only under a character the project does not have", async () => {
    const { user, onConfirm } = renderDialog({ preview: preview("crew", { name: "Ben Grey", role: "Gaffer" }, "Ben Grey") });
    expect(screen.getByRole("dialog", { name: "Move Ben Grey to cast" })).toBeInTheDocument();
    const losses = screen.getByRole("group", { name: "1 crew detail will be cleared" });
    expect(losses).toHaveTextContent("Role: Gaffer");
    const move = screen.getByRole("button", { name: "Move to cast" });
    expect(move).toBeDisabled();

    const character = screen.getByRole("textbox", { name: "Character name" });
    await user.type(character, "det hale");
    expect(screen.getByText("Already a character in this project.")).toBeInTheDocument();
    expect(move).toBeDisabled();

    await user.clear(character);
    await user.type(character, "Lamplighter{Enter}");
    expect(onConfirm).toHaveBeenCalledWith({ to: "cast", characterName: "Lamplighter" });
  });

  it("asks a cast member without an actor for a name, starting the role from their contact's", async () => {
    const { user, onConfirm } = renderDialog({
      preview: preview("cast", { character_name: "Mara", actor_name: null }, "Mara"),
      contactDefaultRole: "Gaffer",
    });
    expect(screen.getByRole("textbox", { name: "Role" })).toHaveValue("Gaffer");
    const move = screen.getByRole("button", { name: "Move to crew" });
    expect(move).toBeDisabled();
    await user.type(screen.getByRole("textbox", { name: "Name" }), "Ada Stone");
    await user.click(move);
    expect(onConfirm).toHaveBeenCalledWith({ to: "crew", role: "Gaffer", name: "Ada Stone" });
  });

  it("cannot be closed or confirmed again while the move runs", async () => {
    const { user, onConfirm, onOpenChange } = renderDialog({
      preview: preview("cast", { character_name: "Ada", actor_name: "Ada" }, "Ada"),
      contactDefaultRole: "Grip",
      busy: true,
    });
    expect(screen.getByText("Nothing will be cleared.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Cancel" })).toBeDisabled();
    await user.keyboard("{Escape}");
    expect(onOpenChange).not.toHaveBeenCalled();
    expect(onConfirm).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: /Moving/ })).toBeInTheDocument();
  });
});
