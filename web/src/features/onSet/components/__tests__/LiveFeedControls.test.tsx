// The owner's feed controls: starting a feed opens its link, and ending it says "That's a wrap"
// only once the backend has ended the feed; a refused end keeps the feed and its dialog.
import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { Route, Routes } from "react-router-dom";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { renderWithClient } from "@/test/renderWithClient";

import type { LiveFeed } from "../../model/liveFeedSnapshot";
import { LiveFeedControls } from "../LiveFeedControls";

const service = vi.hoisted(() => ({
  getActiveFeed: vi.fn(),
  createFeed: vi.fn(),
  updateFeedStatus: vi.fn(),
}));
vi.mock("../../data/liveFeedService", () => ({ ...service, getFeedUrl: (token: string) => `https://app.example/live/${token}` }));

const TOKEN = "ab".repeat(24);
const FEED: LiveFeed = { id: "f1", project_id: "p1", shoot_day_id: "d1", status: "active", token: TOKEN };

afterEach(() => {
  vi.clearAllMocks();
  dismissToast();
  localStorage.clear();
});

function renderControls() {
  return renderWithClient(
    <Routes>
      <Route path="/project/p1/set-view" element={<LiveFeedControls projectId="p1" shootDayId="d1" />} />
      <Route path="/" element={<p>Start page</p>} />
    </Routes>,
    { route: "/project/p1/set-view" },
  );
}

const toastTitles = () =>
  getToasts()
    .filter((item) => item.open)
    .map((item) => item.title);

it("starts a feed, notes its token and opens its link dialog", async () => {
  service.getActiveFeed.mockResolvedValueOnce(null).mockResolvedValue(FEED);
  service.createFeed.mockResolvedValue(FEED);
  renderControls();
  await userEvent.click(await screen.findByRole("button", { name: "Start Live Feed" }));
  expect(await screen.findByRole("dialog", { name: "Live Feed Link" })).toBeTruthy();
  expect(screen.getByText(`/live/${TOKEN.slice(0, 10)}`, { exact: false })).toBeTruthy();
  expect(JSON.parse(localStorage.getItem("live_feed_tokens") ?? "[]")).toEqual([TOKEN]);
});

it("keeps the feed and its dialog when the backend refuses to end it", async () => {
  service.getActiveFeed.mockResolvedValue(FEED);
  service.updateFeedStatus.mockRejectedValue(new Error("permission denied for table live_set_feeds"));
  renderControls();
  await userEvent.click(await screen.findByRole("button", { name: "Live" }));
  await userEvent.click(await screen.findByRole("button", { name: "End Feed" }));
  await waitFor(() => expect(toastTitles()).toEqual(["Failed to end feed"]));
  expect(service.updateFeedStatus).toHaveBeenCalledWith("f1", "wrapped");
  expect(screen.getByRole("dialog", { name: "Live Feed Link" })).toBeTruthy();
  expect(screen.queryByText("Start page")).toBeNull();
});

it("says the feed has ended once it has, and leaves for the start page", async () => {
  service.getActiveFeed.mockResolvedValue(FEED);
  let ended: (feed: LiveFeed) => void = () => {};
  service.updateFeedStatus.mockReturnValue(new Promise<LiveFeed>((resolve) => (ended = resolve)));
  renderControls();
  await userEvent.click(await screen.findByRole("button", { name: "Live" }));
  await userEvent.click(await screen.findByRole("button", { name: "End Feed" }));
  expect(toastTitles()).toEqual([]);
  ended({ ...FEED, status: "wrapped" });
  expect(await screen.findByText("Start page")).toBeTruthy();
  expect(toastTitles()).toEqual(["Feed ended. That's a wrap!"]);
});
