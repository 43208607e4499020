// Page rules of presenter mode: the edge buttons' hover, and the lock that leaves the canvas
// deaf to the pointer except on media players.
export const PRESENTER_STYLE = `
.reelmark-presenter-edge { background: transparent; color: rgba(255,255,255,0.25); }
.reelmark-presenter-edge.left:hover:not(:disabled) { background: linear-gradient(to right, rgba(0,0,0,0.4), transparent); }
.reelmark-presenter-edge.right:hover:not(:disabled) { background: linear-gradient(to left, rgba(0,0,0,0.4), transparent); }
.reelmark-presenter-edge:hover:not(:disabled) { color: rgba(255,255,255,0.9); }
.reelmark-presenter-lock .tl-canvas, .reelmark-presenter-lock .tl-canvas * { pointer-events: none !important; }
.reelmark-presenter-lock [data-reelmark-playback="true"], .reelmark-presenter-lock [data-reelmark-playback="true"] * { pointer-events: auto !important; }
`;
