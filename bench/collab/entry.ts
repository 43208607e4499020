// What the benchmark runs of the collaborative document providers, bundled for Node.
export * as Y from "yjs";
export { RealtimeDocProvider } from "@/features/collaboration/crdt/RealtimeDocProvider";
export { guardEmptyPersistence } from "@/features/collaboration/crdt/guardEmptyPersistence";
export { DOCUMENT_STATE_TABLE } from "@/features/collaboration/crdt/storedStates";
export { sampleScreenplay } from "@/test/sampleScreenplay";
