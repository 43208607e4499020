import { cleanup, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { AvatarMember } from "../../model/avatarMember";
import { AvatarGroup } from "../AvatarGroup";

afterEach(cleanup);

const people = (count: number): AvatarMember[] =>
  Array.from({ length: count }, (_, index) => ({ id: `u${index}`, name: `Person ${index}` }));

describe("AvatarGroup", () => {
  it("shows the first four, counts the rest, and calls its open and add actions", async () => {
    const onOpen = vi.fn();
    const onAdd = vi.fn();
    const members: AvatarMember[] = [
      { id: "g", name: "Guest Star", role: "guest", isOnline: true },
      { id: "v", name: "Vera", color: "#123456", isOnline: false },
      ...people(4),
    ];
    const { container, rerender } = render(<AvatarGroup members={members} onOpen={onOpen} onAdd={onAdd} />);
    const circles = container.querySelectorAll("[data-member-id]");
    expect([...circles].map((circle) => circle.textContent)).toEqual(["GS", "V", "P0", "P1"]);
    expect(screen.getByRole("img", { name: "2 more" })).toHaveTextContent("+2");
    expect((circles[0] as HTMLElement).style.border).toContain("dashed");
    expect((circles[1] as HTMLElement).style.background).toBe("rgb(18, 52, 86)");
    expect(container.querySelectorAll("[data-online]")).toHaveLength(2);
    expect((container.querySelector("[data-online]") as HTMLElement).style.width).toBe("10px");

    await userEvent.click(screen.getByRole("button", { name: "Manage collaborators" }));
    await userEvent.click(screen.getByRole("button", { name: "Add collaborator" }));
    expect([onOpen.mock.calls.length, onAdd.mock.calls.length]).toEqual([1, 1]);

    rerender(<AvatarGroup members={members} onOpen={onOpen} size={24} />);
    expect((container.querySelector("[data-online]") as HTMLElement).style.width).toBe("8px");
    await userEvent.click(screen.getByRole("button", { name: "Add collaborator" }));
    expect(onOpen).toHaveBeenCalledTimes(2);
  });

  it("opens the members panel, where an administrator invites by the trimmed text and a role", async () => {
    const onInvite = vi.fn();
    const members: AvatarMember[] = [
      { id: "me", name: "Mia Park", username: "mia", role: "owner", isMe: true, isOnline: true },
      { id: "a", name: "Ada", role: "editor", isOnline: false },
      { id: "g", name: "Gil", role: "guest" },
    ];
    render(<AvatarGroup members={members} showPopover projectTitle="Night Shoot" isAdmin onInvite={onInvite} />);
    await userEvent.click(screen.getByRole("button", { name: "Manage collaborators" }));
    const panel = screen.getByRole("dialog");
    for (const text of ["Collaborators", "Night Shoot", "1 online", "Members (3)"]) {
      expect(within(panel).getByText(text)).toBeInTheDocument();
    }
    // Each row: the handle or name, "(you)", the name under a handle, the role and the presence.
    expect(
      within(panel)
        .getAllByRole("listitem")
        .map((row) => row.textContent),
    ).toEqual(["MP@mia (you)Mia ParkOwnerOnline", "AAdaEditorOffline", "GGilGuest"]);

    const field = within(panel).getByPlaceholderText("Search by username or email…");
    expect(field).toHaveClass("ph-no-capture");
    const send = within(panel).getByRole("button", { name: "Send Invite" });
    const role = within(panel).getByRole("combobox", { name: "Invite role" });
    expect(role).toHaveValue("editor");
    await userEvent.type(field, "   ");
    expect(send).toBeDisabled();
    await userEvent.type(field, " bea@reelmark.test");
    await userEvent.selectOptions(role, "Admin");
    await userEvent.type(field, "{Enter}");
    expect(onInvite).toHaveBeenCalledWith("bea@reelmark.test", "admin");
    expect(field).toHaveValue("");
    expect(role).toHaveValue("editor");

    await userEvent.click(within(panel).getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});
