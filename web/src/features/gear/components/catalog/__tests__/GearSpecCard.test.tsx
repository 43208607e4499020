import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { installLayoutShims, resizeWindow } from "@/test/viewport";

import { gearCatalogItemKey, type GearCatalogItem } from "../../../model/catalog/catalogEntry";
import { GearSpecCard } from "../GearSpecCard";

const entry: GearCatalogItem = {
  id: "cat-1",
  canonical_name: "ARRI M18",
  category: "lighting",
  brand: "ARRI",
  confidence: 30,
  manually_verified: false,
  updated_at: "2026-01-01T00:00:00Z",
  weight_kg: 10.8,
  weight_lbs: null,
  power_watts: 1800,
  voltage_range: "100-240V AC",
  amps_at_120v: null,
  amps_at_240v: 7.5,
  amps_dc: null,
  connector_type: null,
  battery_types: [],
  mount_connector: "Junior pin",
  dimensions_mm: null,
  requires_ballast: true,
  household_safe: null,
  dedicated_circuit: false,
  runtime_minutes: null,
  charging_minutes: null,
  notes: "1.8K open-face HMI.",
};

function renderCard(props: Parameters<typeof GearSpecCard>[0]) {
  // The entry is in the cache and fresh, so the card reads no backend.
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
  client.setQueryData(gearCatalogItemKey(entry.id), entry);
  render(
    <QueryClientProvider client={client}>
      <TooltipProvider>
        <GearSpecCard {...props} />
      </TooltipProvider>
    </QueryClientProvider>,
  );
}

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
});

describe("GearSpecCard", () => {
  it("without a link offers to link one", () => {
    const onLinkClick = vi.fn();
    renderCard({ catalogItemId: null, onLinkClick });
    expect(screen.getByText("No specs data linked")).toBeInTheDocument();
    screen.getByRole("button", { name: "Link to catalog" }).click();
    expect(onLinkClick).toHaveBeenCalled();
  });

  it("lists the specs, marking a missing critical one, and shows only the flags that are known", () => {
    renderCard({ catalogItemId: entry.id, onUnlinkClick: () => {} });
    const card = screen.getByRole("region", { name: "Specs of ARRI M18" });
    const rows = Object.fromEntries(
      within(card)
        .getAllByRole("term")
        .map((term) => [term.textContent, term.nextElementSibling?.textContent]),
    );
    expect(rows).toEqual({
      Weight: "10.8 kg",
      Power: "1800 W",
      Voltage: "100-240V AC",
      "Amps (120V)": "Unknown",
      "Amps (240V)": "7.5 A",
      "Amps (DC)": "Unknown",
      Connector: "Unknown",
      Mount: "Junior pin",
      "Requires ballast": "Yes",
      "Dedicated circuit": "No",
    });
    expect(within(card).getByText("Seed data")).toBeInTheDocument();
    expect(within(card).getByText("1.8K open-face HMI.")).toBeInTheDocument();
    expect(within(card).getByRole("button", { name: "Unlink from catalog" })).toBeInTheDocument();
    expect(within(card).getByRole("button", { name: "Contribute" })).toBeInTheDocument();
  });

  it("in compact form shows the known figures and the missing critical figure", () => {
    renderCard({ catalogItemId: entry.id, compact: true });
    expect(screen.getByText("10.8kg")).toBeInTheDocument();
    expect(screen.getByText("1800W")).toBeInTheDocument();
    expect(screen.getByLabelText("Seed data · 55% complete · 1 critical missing")).toBeInTheDocument();
    expect(screen.getByLabelText("1 critical spec missing")).toBeInTheDocument();
  });
});
