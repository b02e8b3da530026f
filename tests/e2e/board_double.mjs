// A double of the maker's ideas board for the checks and benchmarks: Node HTTP on 127.0.0.1,
// the paths the core asks under /ideas, a board of posts kept in memory, every request kept.
// A check can make one kind of request fail with a status or hang until it lets it go, and
// can take the board down (connections refused) and up again.
//   const board = await startBoardDouble({ posts: [post({ title: 'A' })] });
//   startApp({ …, env: { TARVO_HUD_SERVICE_API_HOST: board.origin } })
import { createServer } from 'node:http';

const STATUSES = {
  idea: ['review', 'planned', 'progress', 'shipped', 'declined'],
  bug: ['review', 'confirmed', 'progress', 'fixed', 'cantReproduce', 'notBug'],
};
const COUNTED = ['review', 'planned', 'progress', 'shipped', 'declined', 'confirmed', 'fixed', 'cantReproduce', 'notBug'];
const DAY_MS = 86_400_000;

let made = 0;

// A post of the board: the fields not given take plain values.
export function post(fields = {}) {
  made += 1;
  return {
    id: `p${made}`,
    kind: 'idea',
    title: `Post ${made}`,
    description: `What post ${made} would do.`,
    author: { name: 'Marta', team: false },
    createdMs: Date.now() - made * DAY_MS,
    votes: 3,
    voted: false,
    following: false,
    status: 'review',
    fixedIn: null,
    attachments: [],
    updates: [],
    voters: [],
    followers: 1,
    reportedWith: null,
    seenOn: null,
    ...fields,
  };
}

function summaryOf(idea) {
  const team = idea.updates.filter((update) => update.kind === 'reply' && update.author.team);
  const picture = idea.attachments.find((file) => file.contentType.startsWith('image/'));
  return {
    id: idea.id,
    kind: idea.kind,
    title: idea.title,
    excerpt: idea.description.slice(0, 160),
    author: idea.author,
    createdMs: idea.createdMs,
    votes: idea.votes,
    voted: idea.voted,
    following: idea.following,
    status: idea.status,
    fixedIn: idea.fixedIn,
    attachments: idea.attachments.length,
    thumbnailUrl: picture ? picture.url : null,
    teamReplies: team.length,
    lastTeamReplyMs: team.length ? team.at(-1).atMs : null,
  };
}

function readBody(request) {
  return new Promise((resolve) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks)));
  });
}

// `posts`: the board's posts at the start; `me`: the account (a name of null: none set yet);
// `pageSize`: the posts of one page of a list.
export async function startBoardDouble({ posts = [], me = { name: null, email: 'marta@example.invalid', team: false }, pageSize = 25 } = {}) {
  const board = { posts: [...posts], me: { ...me } };
  const requests = [];
  const failing = new Map(); // "METHOD /path" → status
  const hanging = new Map(); // "METHOD /path" → the held answers
  let uploads = 0;
  const sockets = new Set();
  let origin = '';

  const json = (response, status, value) => {
    response.writeHead(status, { 'Content-Type': 'application/json' });
    response.end(JSON.stringify(value));
  };

  // The route of a path: "/ideas/:id/vote" for "/ideas/ideas/p3/vote".
  const routeOf = (method, path) => `${method} ${path.replace(/^\/ideas/, '').replace(/^\/ideas\/(?!similar$)[^/]+/, '/ideas/:id')}`;

  function listOf(query) {
    const kind = query.get('kind') || 'idea';
    const words = (query.get('q') || '').toLowerCase().split(/\s+/).filter(Boolean);
    const mine = query.get('mine') === '1';
    const sideOf = board.posts.filter((p) => p.kind === kind);
    const matching = sideOf.filter(
      (p) =>
        words.every((word) => `${p.title} ${p.description}`.toLowerCase().includes(word)) &&
        (!mine || p.voted || p.author.name === board.me.name),
    );
    const counts = Object.fromEntries(COUNTED.map((status) => [status, matching.filter((p) => p.status === status).length]));
    counts.all = matching.length;
    const status = query.get('status');
    const shown = matching.filter((p) => !status || p.status === status);
    const sort = query.get('sort') || 'top';
    const last = (p) => (p.updates.length ? p.updates.at(-1).atMs : p.createdMs);
    shown.sort(sort === 'new' ? (a, b) => b.createdMs - a.createdMs : sort === 'updated' ? (a, b) => last(b) - last(a) : (a, b) => b.votes - a.votes);
    const from = Number(query.get('cursor') || 0);
    const next = from + pageSize < shown.length ? String(from + pageSize) : null;
    return { ideas: shown.slice(from, from + pageSize).map(summaryOf), counts, nextCursor: next };
  }

  async function answer(request, response, route, url, body) {
    const id = decodeURIComponent(url.pathname.split('/')[3] ?? '');
    const found = board.posts.find((p) => p.id === id);
    switch (route) {
      case 'GET /me':
        return json(response, 200, board.me);
      case 'PUT /v2/me':
        board.me.name = JSON.parse(body.toString()).name;
        return json(response, 200, board.me);
      case 'GET /ideas':
        return json(response, 200, listOf(url.searchParams));
      case 'POST /ideas/similar': {
        const draft = JSON.parse(body.toString());
        const word = draft.title.toLowerCase().split(/\s+/).find((w) => w.length > 3);
        return json(response, 200, word ? board.posts.filter((p) => p.kind === draft.kind && p.title.toLowerCase().includes(word)).slice(0, 3).map(summaryOf) : []);
      }
      case 'POST /ideas': {
        const draft = JSON.parse(body.toString());
        const attachments = draft.attachmentIds.map((file) => board.files.get(file)).filter(Boolean);
        const made = post({
          kind: draft.kind,
          title: draft.title,
          description: draft.description,
          author: { name: board.me.name, team: false },
          createdMs: Date.now(),
          votes: 1,
          voted: true,
          following: draft.follow,
          attachments,
        });
        board.posts.push(made);
        return json(response, 200, made);
      }
      case 'POST /attachments': {
        uploads += 1;
        const type = request.headers['content-type'] || 'application/octet-stream';
        const file = {
          id: `f${uploads}`,
          name: decodeURIComponent(request.headers['x-file-name'] || 'file'),
          bytes: body.length,
          contentType: type,
          url: `${origin}/files/f${uploads}`,
        };
        board.files.set(file.id, file);
        board.bytes.set(file.id, { type, body });
        return json(response, 200, file);
      }
      case 'GET /ideas/:id':
        return found ? json(response, 200, found) : json(response, 404, {});
      case 'PUT /ideas/:id/vote':
      case 'DELETE /ideas/:id/vote': {
        if (!found) return json(response, 404, {});
        const voted = request.method === 'PUT';
        if (voted !== found.voted) found.votes += voted ? 1 : -1;
        found.voted = voted;
        if (voted) found.following = true;
        return json(response, 200, { votes: found.votes, voted: found.voted, following: found.following });
      }
      case 'PUT /ideas/:id/follow':
      case 'DELETE /ideas/:id/follow':
        if (!found) return json(response, 404, {});
        found.following = request.method === 'PUT';
        return json(response, 200, { following: found.following });
      case 'POST /ideas/:id/updates': {
        if (!found) return json(response, 404, {});
        const reply = JSON.parse(body.toString());
        const at = Date.now();
        if (reply.text) found.updates.push({ kind: 'reply', author: { name: board.me.name, team: board.me.team }, atMs: at, text: reply.text, emailed: found.followers });
        if (reply.status !== found.status) {
          found.updates.push({ kind: 'status', author: { name: board.me.name, team: board.me.team }, atMs: at, to: reply.status, fixedIn: reply.fixedIn ?? null });
          found.status = reply.status;
          found.fixedIn = reply.fixedIn ?? null;
        }
        return json(response, 200, found);
      }
      default:
        return json(response, 404, { message: `no route ${route}` });
    }
  }

  board.files = new Map();
  board.bytes = new Map();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const body = await readBody(request);
    if (url.pathname.startsWith('/files/')) {
      const file = board.bytes.get(url.pathname.slice('/files/'.length));
      if (!file) return json(response, 404, {});
      response.writeHead(200, { 'Content-Type': file.type });
      return response.end(file.body);
    }
    const route = routeOf(request.method, url.pathname);
    requests.push({ method: request.method, path: url.pathname, route, query: url.search, headers: request.headers, bodyBytes: body.length, body: body.length < 65536 ? body.toString() : '' });
    if (failing.has(route)) return json(response, failing.get(route), {});
    if (hanging.has(route)) {
      // Answered when let go, with the failure set by then.
      hanging.get(route).push(() => (failing.has(route) ? json(response, failing.get(route), {}) : answer(request, response, route, url, body)));
      return undefined;
    }
    return answer(request, response, route, url, body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  const listen = (port) => new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server.address().port)));
  const port = await listen(0);
  origin = `http://127.0.0.1:${port}`;

  return {
    origin,
    board,
    // The requests so far, or those of one route ("GET /ideas", "PUT /ideas/:id/vote" …).
    requests: (route) => (route ? requests.filter((r) => r.route === route) : [...requests]),
    forget: () => requests.splice(0),
    // Requests of `route` answered `status` from now on; `null`: answered again.
    fail: (route, status) => (status === null ? failing.delete(route) : failing.set(route, status)),
    // Requests of `route` held from now on; the returned function answers them and holds no more.
    hang: (route) => {
      hanging.set(route, []);
      return () => {
        const held = hanging.get(route) ?? [];
        hanging.delete(route);
        for (const go of held) go();
      };
    },
    held: (route) => hanging.get(route)?.length ?? 0,
    // The board down: no new connection taken, those open closed. `up()` takes them again.
    down: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        for (const socket of sockets) socket.destroy();
      }),
    up: () => listen(port),
    stop: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        for (const socket of sockets) socket.destroy();
      }),
  };
}

export { DAY_MS, STATUSES };
