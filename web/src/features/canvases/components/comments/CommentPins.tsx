// The pins of a canvas's threads, drawn over the board: one per thread, nearby ones gathered
// into clusters (a click zooms until they part, or lists them when no zoom can), a preview on
// hover, the open thread's region outlined, and the creator's drag of a pin moving its thread.
import { useRef, useState, type PointerEvent } from "react";
import { useValue, type TLComment, type TLCommentThread } from "tldraw";

import { movedAnchor, type PagePoint } from "../../model/comments/anchors";
import { clusterPins, separatingZoom } from "../../model/comments/clusters";
import { commentBodyText } from "../../model/comments/commentBody";
import { threadComments } from "../../model/comments/threads";
import { AuthorAvatar } from "./AuthorAvatar";
import { moveThread } from "./commentRecords";
import { useAuthor, useComments } from "./CommentsContext";
import { commentUiState } from "./commentState";
import { anchorForDrop, anchorPoint, pinPoint } from "./pinPlacement";

const CLUSTER_RADIUS = 28;
const DRAG_START_PX = 4;

interface PlacedPin {
  thread: TLCommentThread;
  page: PagePoint;
  screen: PagePoint;
}

function usePlacedPins(threads: readonly TLCommentThread[]): PlacedPin[] {
  const { editor } = useComments();
  return useValue(
    "comment pins",
    () =>
      threads.flatMap((thread) => {
        const page = pinPoint(editor, thread);
        return page ? [{ thread, page, screen: editor.pageToViewport(page) }] : [];
      }),
    [editor, threads],
  );
}

function firstLine(comments: readonly TLComment[]): string {
  return commentBodyText(comments[0]?.body ?? { type: "doc", content: [] }).split("\n")[0] ?? "";
}

function ThreadPin({ pin, comments, open }: { pin: PlacedPin; comments: readonly TLComment[]; open: boolean }) {
  const { editor, options, currentUserId, canComment } = useComments();
  const shown = threadComments(comments, pin.thread.id);
  const author = useAuthor(shown[0]?.authorId ?? pin.thread.createdBy);
  const [hover, setHover] = useState(false);
  const [offset, setOffset] = useState<PagePoint | null>(null);
  const press = useRef<{ x: number; y: number; dragging: boolean } | null>(null);
  const movable = canComment && pin.thread.createdBy === currentUserId;

  const onPointerDown = (event: PointerEvent<HTMLButtonElement>) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    press.current = { x: event.clientX, y: event.clientY, dragging: false };
    if (movable) event.currentTarget.setPointerCapture(event.pointerId);
  };
  const onPointerMove = (event: PointerEvent<HTMLButtonElement>) => {
    const start = press.current;
    if (!start || !movable) return;
    const dx = event.clientX - start.x;
    const dy = event.clientY - start.y;
    if (!start.dragging && Math.hypot(dx, dy) < DRAG_START_PX) return;
    start.dragging = true;
    setOffset({ x: dx, y: dy });
  };
  const onPointerUp = (event: PointerEvent<HTMLButtonElement>) => {
    const start = press.current;
    press.current = null;
    setOffset(null);
    if (!start) return;
    if (!start.dragging) {
      commentUiState(editor).openThreadId.set(open ? null : pin.thread.id);
      return;
    }
    const to = editor.screenToPage({ x: event.clientX, y: event.clientY });
    const anchor = pin.thread.anchor;
    const next = anchor.type === "point" || anchor.type === "region" ? movedAnchor(anchor, to) : anchorForDrop(editor, to);
    moveThread(editor, options.dragHistory, pin.thread, next);
  };

  const replies = Math.max(0, shown.length - 1);
  return (
    <>
      <button
        type="button"
        className={`rk-comment-pin${open ? " rk-comment-pin--open" : ""}${pin.thread.resolved ? " rk-comment-pin--resolved" : ""}`}
        data-thread-id={pin.thread.id}
        aria-label={`Comment by ${author.name}`}
        aria-expanded={open}
        style={{ left: pin.screen.x + (offset?.x ?? 0), top: pin.screen.y + (offset?.y ?? 0), cursor: movable ? "grab" : "pointer" }}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={() => {
          press.current = null;
          setOffset(null);
        }}
        onPointerEnter={() => setHover(true)}
        onPointerLeave={() => setHover(false)}
      >
        <AuthorAvatar author={author} size={26} />
      </button>
      {hover && !open && !offset && shown.length > 0 ? (
        <div className="rk-comment-preview" style={{ left: pin.screen.x + 22, top: pin.screen.y - 30 }}>
          <strong>{author.name}</strong>
          <span>{firstLine(shown)}</span>
          {replies > 0 ? <span className="rk-comment-secondary">{replies === 1 ? "1 reply" : `${replies} replies`}</span> : null}
        </div>
      ) : null}
    </>
  );
}

function StackList({
  pins,
  comments,
  at,
  onClose,
}: {
  pins: PlacedPin[];
  comments: readonly TLComment[];
  at: PagePoint;
  onClose: () => void;
}) {
  const { editor } = useComments();
  return (
    <div className="rk-comment-stack" role="list" aria-label="Comments here" style={{ left: at.x + 22, top: at.y - 20 }}>
      {pins.map((pin) => (
        <StackRow
          key={pin.thread.id}
          pin={pin}
          comments={comments}
          onOpen={() => {
            commentUiState(editor).openThreadId.set(pin.thread.id);
            onClose();
          }}
        />
      ))}
    </div>
  );
}

function StackRow({ pin, comments, onOpen }: { pin: PlacedPin; comments: readonly TLComment[]; onOpen: () => void }) {
  const shown = threadComments(comments, pin.thread.id);
  const author = useAuthor(shown[0]?.authorId ?? pin.thread.createdBy);
  return (
    <button type="button" role="listitem" onClick={onOpen} onPointerDown={(event) => event.stopPropagation()}>
      <AuthorAvatar author={author} size={20} />
      <span className="rk-comment-author">{author.name}</span>
      <span className="rk-comment-secondary">{firstLine(shown)}</span>
    </button>
  );
}

export function CommentPins({ threads, comments }: { threads: readonly TLCommentThread[]; comments: readonly TLComment[] }) {
  const { editor, options } = useComments();
  const state = commentUiState(editor);
  const openId = useValue("open comment thread", () => state.openThreadId.get(), [state]);
  const draft = useValue("comment draft", () => state.draft.get(), [state]);
  const preview = useValue("comment region preview", () => state.regionPreview.get(), [state]);
  const pins = usePlacedPins(threads);
  const [stack, setStack] = useState<string[] | null>(null);

  const byId = new Map(pins.map((pin) => [pin.thread.id as string, pin]));
  const loose = pins.filter((pin) => pin.thread.id !== openId);
  const groups = options.enableClustering
    ? clusterPins(
        loose.map((pin) => ({ id: pin.thread.id, x: pin.screen.x, y: pin.screen.y })),
        CLUSTER_RADIUS,
      )
    : loose.map((pin) => ({ ids: [pin.thread.id as string], x: pin.screen.x, y: pin.screen.y }));

  const openCluster = (ids: string[]) => {
    if (stack?.join(" ") === ids.join(" ")) {
      setStack(null);
      return;
    }
    const members = ids.flatMap((id) => byId.get(id) ?? []);
    const maxZoom = Math.max(...editor.getCameraOptions().zoomSteps);
    const target = separatingZoom(
      members.map((pin) => pin.page),
      CLUSTER_RADIUS,
      maxZoom,
    );
    if (target === null || target <= editor.getZoomLevel()) {
      setStack(ids);
      return;
    }
    const xs = members.map((pin) => pin.page.x);
    const ys = members.map((pin) => pin.page.y);
    const centre = { x: (Math.min(...xs) + Math.max(...xs)) / 2, y: (Math.min(...ys) + Math.max(...ys)) / 2 };
    editor.zoomToBounds({ x: centre.x - 1, y: centre.y - 1, w: 2, h: 2 }, { targetZoom: target, animation: { duration: 300 } });
  };

  const openPin = openId ? byId.get(openId) : undefined;
  const openAnchor = openPin?.thread.anchor;
  const regionPage = preview ?? (openAnchor?.type === "region" ? openAnchor : draft?.anchor.type === "region" ? draft.anchor : null);
  const regionBox = useValue(
    "comment region box",
    () => {
      if (!regionPage) return null;
      const corner = editor.pageToViewport(regionPage);
      const scale = editor.getZoomLevel();
      return { left: corner.x, top: corner.y, width: regionPage.w * scale, height: regionPage.h * scale };
    },
    [editor, regionPage],
  );
  const draftPoint = useValue("comment draft pin", () => (draft ? anchorPoint(editor, draft.anchor) : null), [editor, draft]);
  const draftScreen = useValue("comment draft pin place", () => (draftPoint ? editor.pageToViewport(draftPoint) : null), [
    editor,
    draftPoint,
  ]);
  const stackPins = stack?.flatMap((id) => byId.get(id) ?? []) ?? [];

  return (
    <div className="rk-comment-layer">
      {regionBox ? <div className="rk-comment-region" style={regionBox} /> : null}
      {groups.map((group) =>
        group.ids.length === 1 ? (
          <ThreadPin key={group.ids[0]} pin={byId.get(group.ids[0]!)!} comments={comments} open={false} />
        ) : (
          <button
            key={group.ids.join(" ")}
            type="button"
            className="rk-comment-cluster"
            aria-label={`${group.ids.length} comments`}
            style={{ left: group.x, top: group.y }}
            onPointerDown={(event) => event.stopPropagation()}
            onClick={() => openCluster(group.ids)}
          >
            <span className="rk-comment-stack-badge">{group.ids.length}</span>
          </button>
        ),
      )}
      {openPin ? <ThreadPin pin={openPin} comments={comments} open /> : null}
      {draftScreen ? <div className="rk-comment-pin rk-comment-pin--draft" style={{ left: draftScreen.x, top: draftScreen.y }} /> : null}
      {stack && stackPins.length > 0 ? (
        <StackList pins={stackPins} comments={comments} at={stackPins[0]!.screen} onClose={() => setStack(null)} />
      ) : null}
    </div>
  );
}
