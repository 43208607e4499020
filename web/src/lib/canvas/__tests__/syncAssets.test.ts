import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("@/lib/deployment/buildSettings", () => ({ SYNC_WORKER_URL: "http://sync.test" }));
const getSession = vi.fn();
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: { getSession: () => getSession() } } }));

import { setCanvasGuestIdentity } from "../guestIdentity";
import { inFlightUploadByteCount, uploadSyncAsset } from "../syncAssets";

const MIB = 1024 * 1024;

// A stand-in for the browser's request object: the test answers each sent request itself.
class FakeRequest {
  static sent: FakeRequest[] = [];
  url = "";
  headers: Record<string, string> = {};
  body: Blob | null = null;
  aborted = false;
  status = 0;
  responseText = "";
  upload: { onprogress: ((event: { lengthComputable: boolean; loaded: number; total: number }) => void) | null } = { onprogress: null };
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  ontimeout: (() => void) | null = null;
  onabort: (() => void) | null = null;
  open(_method: string, url: string) {
    this.url = url;
  }
  setRequestHeader(name: string, value: string) {
    this.headers[name] = value;
  }
  send(body: Blob) {
    this.body = body;
    FakeRequest.sent.push(this);
  }
  abort() {
    this.aborted = true;
    this.onabort?.();
  }
  answer(status: number, text: string) {
    this.status = status;
    this.responseText = text;
    this.onload?.();
  }
}

const query = (request: FakeRequest) => Object.fromEntries(new URL(request.url).searchParams);
// Lets every promise the upload has queued run, so what it sends (or holds back) is visible.
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  FakeRequest.sent = [];
  vi.stubGlobal("XMLHttpRequest", FakeRequest);
  getSession.mockResolvedValue({ data: { session: { access_token: "access-1" } } });
});

afterEach(() => {
  vi.unstubAllGlobals();
  setCanvasGuestIdentity("doc-1", null);
});

describe("uploadSyncAsset", () => {
  it("sends one request with the session's bearer token, or a registered guest's share pair instead", async () => {
    const signedIn = uploadSyncAsset("project-1", "doc-1", new Blob(["abc"], { type: "application/pdf" }));
    await settle();
    const [first] = FakeRequest.sent;
    expect(first!.url.split("?")[0]).toBe("http://sync.test/assets/upload");
    expect(query(first!)).toEqual({ projectId: "project-1", documentId: "doc-1", contentType: "application/pdf" });
    expect(first!.headers).toEqual({ authorization: "Bearer access-1", "content-type": "application/pdf" });
    expect((first!.body as File).name).toBe("upload.bin");
    first!.answer(200, JSON.stringify({ url: "http://sync.test/assets/whiteboard/project-1/doc-1/a" }));
    await expect(signedIn).resolves.toBe("http://sync.test/assets/whiteboard/project-1/doc-1/a");

    setCanvasGuestIdentity("doc-1", { shareToken: "share-1", guestCookieId: "guest-1" });
    const guest = uploadSyncAsset(null, "doc-1", new File(["abc"], "notes.txt", { type: "text/plain" }));
    await settle();
    const second = FakeRequest.sent[1]!;
    expect(second.url.split("?")[0]).toBe("http://sync.test/assets/doc-1");
    expect(query(second)).toEqual({ share: "share-1", guest: "guest-1" });
    expect(second.headers).toEqual({ "content-type": "text/plain" });
    second.answer(413, "The upload is larger than allowed.");
    await expect(guest).rejects.toThrow("Asset upload failed: 413");
  });

  it("keeps at most 32 MiB of bodies in flight, but lets a larger body go alone", async () => {
    const body = (size: number) => new Blob([new Uint8Array(size)], { type: "application/octet-stream" });
    const first = uploadSyncAsset("p", "d", body(20 * MIB));
    const second = uploadSyncAsset("p", "d", body(20 * MIB));
    await settle();
    expect(FakeRequest.sent).toHaveLength(1);
    expect(inFlightUploadByteCount()).toBe(20 * MIB);
    FakeRequest.sent[0]!.answer(200, '{"url":"u1"}');
    await first;
    await settle();
    expect(FakeRequest.sent).toHaveLength(2);
    FakeRequest.sent[1]!.answer(200, '{"url":"u2"}');
    await second;

    const large = uploadSyncAsset("p", "d", body(40 * MIB));
    await settle();
    expect(FakeRequest.sent).toHaveLength(3);
    FakeRequest.sent[2]!.answer(200, '{"url":"u3"}');
    await expect(large).resolves.toBe("u3");
    expect(inFlightUploadByteCount()).toBe(0);
  });
});

describe("multipart uploads", () => {
  const video = () => new File([new Uint8Array(95 * MIB)], "take.mp4", { type: "video/mp4" });

  it("sends ten parts at most three at a time and completes them in order", async () => {
    const fetches: { url: string; body: unknown }[] = [];
    vi.stubGlobal(
      "fetch",
      vi.fn(async (url: string, init: RequestInit) => {
        const body = JSON.parse(String(init.body));
        fetches.push({ url, body });
        const reply = url.includes("/create") ? { uploadId: "up-1", key: body.key } : { url: `http://sync.test/assets/${body.key}` };
        return new Response(JSON.stringify(reply), { status: 200 });
      }),
    );
    const upload = uploadSyncAsset("p", "d", video());
    for (let answered = 0; answered < 10; answered += 1) {
      await vi.waitFor(() => expect(FakeRequest.sent.length).toBeGreaterThan(answered));
      expect(FakeRequest.sent.length - answered).toBeLessThanOrEqual(3);
      const part = FakeRequest.sent[answered]!;
      part.answer(200, JSON.stringify({ etag: `e${query(part).partNumber}` }));
    }
    const url = await upload;
    const created = fetches[0]!.body as { key: string; contentType: string; byteSize: number };
    expect(created.key).toMatch(/^whiteboard\/p\/d\/[0-9a-f-]{36}\.mp4$/);
    expect(created).toMatchObject({ contentType: "video/mp4", byteSize: 95 * MIB });
    expect(FakeRequest.sent.map((part) => part.body!.size)).toEqual([...Array(9).fill(10 * MIB), 5 * MIB]);
    expect((fetches[1]!.body as { parts: { partNumber: number }[] }).parts.map((part) => part.partNumber)).toEqual([
      1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
    ]);
    expect(url).toBe(`http://sync.test/assets/${created.key}`);
  });

  it("stops at the first failed part: nothing further starts, parts in flight are cancelled, no completion", async () => {
    const fetched = vi.fn(async () => new Response(JSON.stringify({ uploadId: "up-1" }), { status: 200 }));
    vi.stubGlobal("fetch", fetched);
    const upload = uploadSyncAsset("p", "d", video());
    await vi.waitFor(() => expect(FakeRequest.sent).toHaveLength(3));
    FakeRequest.sent[1]!.answer(500, "disk full");
    await expect(upload).rejects.toThrow("Multipart part 2/10 failed: 500 disk full");
    expect(FakeRequest.sent).toHaveLength(3);
    expect([FakeRequest.sent[0]!.aborted, FakeRequest.sent[2]!.aborted]).toEqual([true, true]);
    expect(fetched).toHaveBeenCalledTimes(1);
  });
});
