import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { describe, expect, it } from "vitest";

import { formatLastUpdated } from "../../model/brandUtils";
import { SharedPageFooter } from "../SharedPageFooter";

function renderFooter(props: Parameters<typeof SharedPageFooter>[0]) {
  return render(
    <MemoryRouter>
      <SharedPageFooter {...props} />
    </MemoryRouter>,
  );
}

describe("shared page footer", () => {
  it("shows the product's line for a branding with only the default colour", () => {
    renderFooter({
      lastUpdatedIso: "2026-03-04T15:05:00Z",
      branding: { primary_color: "#4A90A4", logo_url: null, font_family: null, name: "Acme" },
    });
    expect(screen.getByText("Made with Reelmark")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Start for free" })).toHaveAttribute("href", "/signin");
    expect(screen.getByText(/^Last updated Mar 4, 2026/)).toBeInTheDocument();
    expect(screen.queryByText("Acme")).toBeNull();
  });

  it("shows only the last-updated line for a branding with a font but no logo or name", () => {
    const { container } = renderFooter({
      lastUpdatedIso: "2026-03-04T15:05:00Z",
      branding: { font_family: "Inter", logo_url: null, name: null },
    });
    expect(screen.queryByText("Made with Reelmark")).toBeNull();
    expect(container.querySelector("img")).toBeNull();
    expect(container.textContent).toBe(`Last updated ${formatLastUpdated("2026-03-04T15:05:00Z", undefined, "24h")}`);
  });

  it("shows a custom brand's logo and name", () => {
    const { container } = renderFooter({ branding: { logo_url: "https://cdn.example/logo.png", name: "Acme", primary_color: "#112233" } });
    expect(container.querySelector("img")).toHaveAttribute("src", "https://cdn.example/logo.png");
    expect(screen.getByText("Acme")).toBeInTheDocument();
    expect(screen.queryByText(/Last updated/)).toBeNull();
  });
});
