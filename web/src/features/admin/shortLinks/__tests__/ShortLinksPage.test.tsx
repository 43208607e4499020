import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import ShortLinksPage from "../ShortLinksPage";
import type { ShortLinkRow } from "../model/shortLinks";

const link = (slug: string, target_url: string, label: string): ShortLinkRow => ({
  id: `id-${slug}`,
  slug,
  target_url,
  label,
  is_active: true,
  click_count: 2,
  created_by: null,
  created_at: "2026-03-01T10:00:00.000Z",
  updated_at: "2026-03-01T10:00:00.000Z",
});

const rows = [link("spring", "https://reelmark.app/spring", "Spring post"), link("autumn", "https://reelmark.app/autumn", "Autumn post")];
const writes = vi.hoisted(() => ({
  create: { mutate: vi.fn(), isPending: false },
  update: { mutate: vi.fn(), isPending: false },
  remove: { mutate: vi.fn() },
}));

vi.mock("../data/useShortLinks", () => ({ useShortLinks: () => ({ data: rows, isLoading: false }) }));
vi.mock("../data/useShortLinkWrites", () => ({ useShortLinkWrites: () => writes }));

describe("ShortLinksPage", () => {
  it("refills the edit form with the second link chosen and sends the fields trimmed", async () => {
    renderWithClient(<ShortLinksPage />);
    await userEvent.click(screen.getByRole("button", { name: "Edit spring" }));
    expect((screen.getByLabelText("Slug") as HTMLInputElement).value).toBe("spring");
    await userEvent.click(screen.getByRole("button", { name: "Edit autumn" }));
    expect((screen.getByLabelText("Slug") as HTMLInputElement).value).toBe("autumn");
    expect((screen.getByLabelText("Destination URL") as HTMLInputElement).value).toBe("https://reelmark.app/autumn");
    expect((screen.getByLabelText("Label (optional)") as HTMLInputElement).value).toBe("Autumn post");

    await userEvent.type(screen.getByLabelText("Label (optional)"), "  ");
    await userEvent.click(screen.getByRole("button", { name: "Save changes" }));
    expect(writes.update.mutate).toHaveBeenCalledWith(
      { id: "id-autumn", change: { slug: "autumn", target_url: "https://reelmark.app/autumn", label: "Autumn post" } },
      expect.anything(),
    );
  });

  it("keeps a new link's create button off until the slug and destination are usable", async () => {
    renderWithClient(<ShortLinksPage />);
    await userEvent.click(screen.getByRole("button", { name: "New link" }));
    const slug = screen.getByLabelText("Slug");
    await userEvent.clear(slug);
    await userEvent.type(slug, "My Link!");
    expect((slug as HTMLInputElement).value).toBe("MyLink");
    const create = screen.getByRole("button", { name: "Create link" });
    await userEvent.type(screen.getByLabelText("Destination URL"), "httpfoo");
    expect(create.hasAttribute("disabled")).toBe(true);
    await userEvent.clear(screen.getByLabelText("Destination URL"));
    await userEvent.type(screen.getByLabelText("Destination URL"), "https://reelmark.app/x");
    expect(create.hasAttribute("disabled")).toBe(false);
    expect(screen.queryByRole("button", { name: "New link" })).toBeNull();
  });
});
